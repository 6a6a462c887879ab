#include "PlainXmlTexts.h"
#include "CXMLParser.h"
#include "RandomSource.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

const QStringList kNames = {QStringLiteral("selectionheader"), QStringLiteral("answerheader"),
                            QStringLiteral("itemtext")};

// What the DOM makes of the text: the trimmed text of every element of each name.
std::vector<QStringList> domTexts(const QString& xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    std::vector<QStringList> texts;
    for (const QString& name : kNames) {
        QStringList found;
        const QDomNodeList elements = doc.elementsByTagName(name);
        for (int i = 0; i < elements.size(); ++i)
            found << elements.item(i).toElement().text().trimmed();
        texts.push_back(found);
    }
    return texts;
}

} // namespace

TEST(PlainXmlTexts, PlainXmlReadsAsTheDomReadsIt)
{
    const char* const plain[] = {
        "<question><selectionheader>Available storage.</selectionheader><answerheader>Ordered"
        "</answerheader><itemtext>Step one café.</itemtext><itemtext>Step two.</itemtext>"
        "</question>",
        "\n<q>\n  <selectionheader>\n   Head  \n</selectionheader >\n  <itemtext> a > b </itemtext>"
        "\n  <itemtext>   </itemtext><itemtext/><itemtext />\n</q  >\n",
        "<q><group><itemtext>deep</itemtext></group><itemtext>top</itemtext><x.y-z_1/></q>",
        "<q><other>not wanted</other><itemtext>\u00a0</itemtext><itemtext>] ]></itemtext></q>",
        "<q/>",
    };
    for (const char* xml : plain) {
        const auto texts = PlainXmlTexts::read(QString::fromUtf8(xml), kNames, 256);
        ASSERT_TRUE(texts) << xml;
        EXPECT_EQ(*texts, domTexts(QString::fromUtf8(xml))) << xml;
    }
}

TEST(PlainXmlTexts, AnythingButPlainXmlIsLeftToTheDom)
{
    const char* const others[] = {
        // Well-formed, but beyond plain XML.
        "<?xml version='1.0'?><q/>",
        "<q a='1'/>",
        "<q><itemtext>a &amp; b</itemtext></q>",
        "<q><itemtext>&#65;</itemtext></q>",
        "<q><itemtext>a\r\nb</itemtext></q>",
        "<q><itemtext>a<!-- note -->b</itemtext></q>",
        "<q><itemtext><![CDATA[a]]></itemtext></q>",
        "<!DOCTYPE q [<!ENTITY e 'x'>]><q><itemtext>&e;</itemtext></q>",
        "<q><?pi data?><itemtext>a</itemtext></q>",
        "<q><itemtext>a<b>bold</b></itemtext></q>",
        "<a:q xmlns:a='urn:x'/>",
        "<xmlq/>",
        // Not XML at all.
        "<q><itemtext>unclosed</q>",
        "<q></r>",
        "<q>]]></q>",
        "<q>\x01</q>",
        "<q/><r/>",
        "<q/>text",
        "text<q/>",
        "not xml",
        "",
    };
    for (const char* xml : others)
        EXPECT_FALSE(PlainXmlTexts::read(QString::fromUtf8(xml), kNames, 256)) << xml;
    EXPECT_FALSE(PlainXmlTexts::read(QStringLiteral("<a><b><c/></b></a>"), kNames, 2));
    EXPECT_TRUE(PlainXmlTexts::read(QStringLiteral("<a><b/></a>"), kNames, 2));
}

// A list question read from its plain texts still counts as the loaded document.
TEST(PlainXmlTexts, ThePlainlyReadQuestionIsTheLoadedDocument)
{
    SeededRandom random(3);
    Service<RandomSource>::Scoped scope(random);
    CXMLParser parser;
    QVariantList array;
    parser.ParseXMLHesketQuestion(
        QStringLiteral("<q><selectionheader>s</selectionheader><answerheader>a</answerheader>"
                       "<itemtext>one</itemtext></q>"),
        array);
    EXPECT_EQ(array, (QVariantList{QVariant(), "s", "a", "one"}));
    EXPECT_EQ(parser.XMLelement(QStringLiteral("answerheader"), QStringLiteral("required")), "a");
    EXPECT_EQ(parser.XMLParseIntoCollection(QStringLiteral("itemtext")).size(), 1);
}
