/*
 * Writes the console answer as XML in three runs that are joined at the end. The first is a head
 * with tabsperrow and one TabStrip control per row listing the tab captions. The second is one
 * ImageBox per tab for its picture, and the third is one control element per simulated control.
 * Each control's values come from the LiveReader the caller passes, which DefaultState can serve
 * from the model alone.
 */
#include "ConsoleAnswerWriter.h"

#include "AnswerXml.h"

using namespace Console;

namespace {

// Every text from the question or the candidate is escaped, so that the engine reads back exactly
// what was shown or typed, whatever characters it holds.
QString escaped(const QString& text)
{
    return XmlEscape(text);
}

// Content goes in as given; callers escape question and candidate texts themselves.
QString element(const char* name, const QString& content)
{
    const QString tag = QString::fromLatin1(name);
    return u'<' + tag + u'>' + content + QStringLiteral("</") + tag + u'>';
}

QString tabIndex(int row, int inRow)
{
    return element("tabindex", QStringLiteral("Row%1Tab%2").arg(row).arg(inRow));
}

// These are the fields a tab strip leaves empty between its name and its items.
const QString kEmptyPlace = QStringLiteral("<group></group><height></height><width></width>"
                                           "<top></top><left></left><text></text><selected></selected>");

QString tabStripOpening(int row)
{
    return QStringLiteral("<control><type>TabStrip</type>") +
           element("name", QStringLiteral("TabStrip%1").arg(row)) + kEmptyPlace;
}

const QString kTabStripClosing =
    QStringLiteral("<imageurl></imageurl><nav></nav><tabindex></tabindex></control>");

QString imageBox(const CConsoleTab& tab, int number, int row, int inRow)
{
    return QStringLiteral("<control><type>ImageBox</type>") +
           element("name", QStringLiteral("ImageBox%1").arg(number)) + QStringLiteral("<group></group>") +
           element("height", QString::number(tab.ImageHeight)) +
           element("width", QString::number(tab.ImageWidth)) +
           QStringLiteral("<top></top><left></left><text></text><selected></selected><items></items>") +
           element("imageurl", escaped(tab.ImageFileName)) + QStringLiteral("<nav></nav>") +
           tabIndex(row, inRow) + QStringLiteral("</control>");
}

QString controlElement(const CConsoleCtrl& ctrl, const ConsoleAnswerWriter::LiveState& state,
                       int optionGroup, int row, int inRow)
{
    const bool isRadio = ctrl.Is(QStringLiteral("RadioButton"));
    const bool isCheck = ctrl.Is(QStringLiteral("CheckBox"));
    QString xml = QStringLiteral("<control>") + element("type", escaped(ctrl.TypeOfCtrl)) +
                  element("name", escaped(ctrl.Name));
    // Only option buttons get a group, named after the count of tabs so far that hold option
    // buttons.
    xml += element("group", isRadio ? QStringLiteral("RadioButtonList%1").arg(optionGroup) : QString());
    xml += element("height", QString::number(ctrl.Height)) +
           element("width", QString::number(ctrl.Width)) + element("top", QString::number(ctrl.Top)) +
           element("left", QString::number(ctrl.Left));
    // A text box writes the live text; buttons, check boxes and option buttons write their
    // caption; every other kind writes an empty text.
    QString text;
    if (ctrl.Is(QStringLiteral("Textbox")))
        text = state.text;
    else if (ctrl.Is(QStringLiteral("Button")) || isCheck || isRadio)
        text = ctrl.Caption;
    xml += element("text", escaped(text));
    xml += element("selected", (isCheck || isRadio) && state.set ? QStringLiteral("1") : QString());
    // A control whose model has no entries writes one empty items element, whatever the live state
    // holds. Otherwise each live entry is written, marked when it equals currentText exactly.
    if (ctrl.ItemList.Count() == 0) {
        xml += QStringLiteral("<items></items>");
    } else {
        for (const QString& entry : state.entries)
            xml += QStringLiteral("<items>") + element("value", escaped(entry)) +
                   element("isselected", entry == state.currentText ? QStringLiteral("1") : QString()) +
                   QStringLiteral("</items>");
    }
    xml += QStringLiteral("<imageurl></imageurl>") +
           element("nav", QString::number(ctrl.TabbingNavOrder)) + tabIndex(row, inRow) +
           QStringLiteral("</control>");
    return xml;
}

} // namespace

QString ConsoleAnswerWriter::Write(const CConsoleTabs& tabs, const LiveReader& live)
{
    QString head = QStringLiteral("<answer>") + element("tabsperrow", QString::number(tabs.TabsPerRow));
    QString imageBoxes;
    QString controls;
    int inRow = 0;
    int row = 0;
    int imageBoxNumber = 0;
    int optionGroup = 0;
    int position = 0;
    for (const auto& tab : tabs) {
        ++position;
        ++inRow;
        // Counting only tabs with option buttons numbers the groups without gaps: if tabs 1 and 3
        // hold option buttons, they get groups 1 and 2.
        if (tab->ConsoleControls.ContainsOptionButtonCtrls())
            ++optionGroup;
        if (inRow == 1) {
            ++row;
            head += tabStripOpening(row);
        }
        head += QStringLiteral("<items>") + element("value", escaped(tab->Caption)) +
                QStringLiteral("<isselected></isselected></items>");
        imageBoxes += imageBox(*tab, ++imageBoxNumber, row, inRow);
        for (const auto& ctrl : tab->ConsoleControls)
            controls += controlElement(*ctrl, live(*ctrl), optionGroup, row, inRow);
        // A row closes when it reaches TabsPerRow or at the last tab. Five tabs at two per row
        // make rows 1, 2 and 3, the last with one tab. With TabsPerRow 0, all tabs share row 1.
        if (inRow == tabs.TabsPerRow || position == tabs.Count()) {
            head += kTabStripClosing;
            inRow = 0;
        }
    }
    // With no tabs, the answer holds only tabsperrow.
    return head + imageBoxes + controls + QStringLiteral("</answer>");
}

ConsoleAnswerWriter::LiveState ConsoleAnswerWriter::DefaultState(const CConsoleCtrl& ctrl)
{
    LiveState state;
    state.text = ctrl.Text;
    state.set = ctrl.IsSetByDefault || ctrl.IsSetInAnswer;
    for (const CConsoleCItem& item : ctrl.ItemList) {
        state.entries << item.Value;
        // The last flagged item wins: A flagged by default and B flagged in the answer give
        // currentText B.
        if (item.IsSelectedByDefault || item.IsSelectedInAnswer)
            state.currentText = item.Value;
    }
    return state;
}
