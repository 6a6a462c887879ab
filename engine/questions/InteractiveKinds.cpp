/*
 * Maps each interactive question type to the parser calls that read its question XML into the
 * question array, show an answer, and put an answer in the form the check compares, together with
 * the separator of that form's records. The table is built once, on the first lookup, and never
 * changed afterwards, so the entry pointers that lookups return stay valid for the rest of the
 * program.
 */
#include "InteractiveKinds.h"

#include "CXMLParser.h"
#include "EngineTypes.h"

#include <QHash>

namespace {

// Kinds whose shown answer is the compared one.
template <QString (CXMLParser::*read)(const QString&)>
QString plainAnswer(CXMLParser& parser, const QString& xml)
{
    // Adapts a one-argument parser member to the displayForm and compareForm signature; a kind
    // whose shown and compared answers match uses the same instantiation for both.
    return (parser.*read)(xml);
}

// Adapts a parser's question reader to the readQuestion signature, one instantiation per kind.
template <void (CXMLParser::*read)(const QString&, QVariantList&)>
void question(CXMLParser& parser, const QString& xml, QVariantList& array)
{
    (parser.*read)(xml, array);
}

const QHash<int32_t, InteractiveKind>& kinds()
{
    // Captureless lambdas convert to the plain function pointers the entries hold, and they supply
    // the flag arguments that let one parser call serve as both the display form and the compare
    // form. The MultipleMarlix entry leaves its compare form null.
    static const QHash<int32_t, InteractiveKind> table{
        {enuQuesDropAndConnect,
         {question<&CXMLParser::ParseXMLDropAndConnectQuestion>,
          [](CXMLParser& p, const QString& xml) {
              return p.ParseXMLDropAndConnectAnswer(xml, true);
          },
          [](CXMLParser& p, const QString& xml) {
              return p.ParseXMLDropAndConnectAnswer(xml, false);
          },
          QStringLiteral(";")}},
        {enuQuesCreateTree,
         {question<&CXMLParser::ParseXMLTreeQuestion>, plainAnswer<&CXMLParser::ParseXMLTreeAnswer>,
          plainAnswer<&CXMLParser::ParseXMLTreeAnswer>, QStringLiteral(";")}},
        {enuQuesSelectAndPlace,
         {question<&CXMLParser::ParseXMLSelectAndPlaceQuestion>,
          [](CXMLParser& p, const QString& xml) {
              return p.ParseXMLSelectAndPlaceAnswer(xml, true, true, true, false);
          },
          [](CXMLParser& p, const QString& xml) {
              return p.ParseXMLSelectAndPlaceAnswer(xml, true, false, false, false);
          },
          QStringLiteral(";")}},
        {enuQuesHesket,
         {question<&CXMLParser::ParseXMLHesketQuestion>,
          plainAnswer<&CXMLParser::ParseXMLHesketAnswer>,
          plainAnswer<&CXMLParser::ParseXMLHesketAnswer>, QStringLiteral(",")}},
        {enuQuesJorvel,
         {question<&CXMLParser::ParseXMLJorvelQuestion>,
          plainAnswer<&CXMLParser::ParseXMLJorvelAnswer>,
          plainAnswer<&CXMLParser::ParseXMLJorvelAnswer>, QStringLiteral(";")}},
        {enuQuesBuildAndReorder,
         {question<&CXMLParser::ParseXMLBuildAndReorderQuestion>,
          plainAnswer<&CXMLParser::ParseXMLBuildAndReorderAnswer>,
          plainAnswer<&CXMLParser::ParseXMLBuildAndReorderAnswer>, QStringLiteral(";")}},
        {enuQuesConsole,
         {question<&CXMLParser::ParseXMLConsoleQuestion>,
          plainAnswer<&CXMLParser::ParseXMLConsoleAnswer>,
          [](CXMLParser& p, const QString& xml) {
              return p.ParseXMLConsoleAnswerCompare(xml, true);
          },
          QStringLiteral("|;")}},
        {enuQuesGarrow,
         {question<&CXMLParser::ParseXMLGarrowQuestion>,
          plainAnswer<&CXMLParser::ParseXMLGarrowAnswer>,
          plainAnswer<&CXMLParser::ParseXMLGarrowAnswer>, QStringLiteral("/s")}},
        {enuQuesMultipleMarlix,
         {question<&CXMLParser::ParseXMLMultiMarlixQuestion>,
          plainAnswer<&CXMLParser::ParseXMLMultiMarlixAnswer>, nullptr, QStringLiteral(";")}},
    };
    return table;
}

} // namespace

const InteractiveKind* interactiveKind(int32_t questionType)
{
    const auto& table = kinds();
    const auto it = table.constFind(questionType);
    // Types missing from the table give nullptr rather than a default-constructed entry.
    return it == table.cend() ? nullptr : &*it;
}
