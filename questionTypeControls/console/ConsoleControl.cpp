/*
 * Turns a console question's XML into a tabbed dialog of real widgets, and turns that dialog back
 * into answer XML. fill drives each filling in three steps: LoadXMLQuestionData parses the XML
 * into a fresh CConsoleTabs model through readControl, BuildForm makes one page per tab through
 * buildTab, and tellProblems reports what was noted on the way. buildTab loads the tab's picture
 * and puts a live widget on it for each model control. m_live maps each model control to its
 * widget, so it is rebuilt whenever the model is replaced. WriteAnswerXml walks the model and
 * reads each widget through that map.
 */
#include "ConsoleControl.h"

#include "AppError.h"
#include "CheckedOption.h"
#include "ConsoleAnswerWriter.h"
#include "ConsoleNumbers.h"
#include "ConsoleTabStrip.h"
#include "ControlPicture.h"
#include "Controls.h"
#include "LiteralCaption.h"
#include "MessageBox.h"
#include "ShownText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

using namespace Console;

namespace {

// The design size of the control and of a tab's picture area, in twips.
constexpr double kDesignWidth = 9015;
constexpr double kDesignHeight = 7455;
// The picture's left offset in twips on every page; its top is the tab band's height instead.
constexpr double kPictureLeft = 100;
// Height of one row of tabs in twips; the band above the pictures is this times the number of
// rows.
constexpr double kTabRowHeight = 400;
// A picture area larger than this is not a dialog: its size is taken as the design's.
constexpr int32_t kLargestPicture = 60000;
// At most this many problems are listed; the rest are counted.
constexpr int kProblemsListed = 8;

// Wraps text in double quotes for problem messages, so an empty name still shows as a pair of
// quotes.
QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

// Default flags always count; the answer flags count only while an answer is shown. ctrlSet below
// applies the same rule to a check box or option button.
bool entrySelected(const CConsoleCItem& item, bool blnIsAnswer)
{
    return item.IsSelectedByDefault || (blnIsAnswer && item.IsSelectedInAnswer);
}

// A caption from the question shows as written, "&" included, and makes no shortcut key.
QString shownCaption(const CConsoleCtrl& ctrl)
{
    return LiteralCaption::of(ShownText::cut(ctrl.Caption));
}

bool ctrlSet(const CConsoleCtrl& ctrl, bool blnIsAnswer)
{
    return ctrl.IsSetByDefault || (blnIsAnswer && ctrl.IsSetInAnswer);
}

} // namespace

const QString ConsoleControl::kMessageTitle = QStringLiteral("Console");

// The control starts at the design size, converted to pixels, with the tab strip filling it;
// buildTab may later grow it to fit a picture.
ConsoleControl::ConsoleControl(QWidget* parent)
    : QuestionControl(parent), m_model(std::make_unique<CConsoleTabs>())
{
    resize(Twips::toPixels(*this, kDesignWidth), Twips::toPixels(*this, kDesignHeight));
    SSTab1 = makeControl<ConsoleTabStrip>(*this, QStringLiteral("SSTab1"),
                                          {0, 0, kDesignWidth, kDesignHeight});
    SetFocusChild(*SSTab1);
}

ConsoleControl::~ConsoleControl() = default;

void ConsoleControl::Init(const QStringList& pvValues)
{
    // Element 0 of the values is the question XML; fill reads elements 1 and 2 itself.
    fill(pvValues, pvValues.value(0));
}

void ConsoleControl::ShowAnswer(const QStringList& pvValues, const QString& psAnswer)
{
    fill(pvValues, psAnswer);
    // Writing at once sets HoldsAnswer and makes CompileAnswer return the shown answer, rebuilt
    // from the widgets, before any button is pressed.
    WriteAnswerXml();
    // The answer shown is the one given: only the candidate's Apply or OK changes it.
    SetChanged(false);
}

QString ConsoleControl::CompileAnswer()
{
    // Empty after each filling until WriteAnswerXml runs, since fill clears it.
    return m_answer;
}

void ConsoleControl::fill(const QStringList& values, const QString& xml)
{
    // These are reset before parsing, because loading and building note new problems and buildTab
    // reads the pictures folder.
    m_problems.clear();
    m_problemSet.clear();
    m_answer.clear();
    m_answerWritten = false;
    m_picturesFolder = values.value(2);
    LoadXMLQuestionData(xml);
    // Element 1 decides whether answer flags count as set; element 2 is the pictures folder taken
    // above.
    BuildForm(FlagValue(values.value(1)));
    tellProblems();
}

void ConsoleControl::LoadXMLQuestionData(const QString& pstrXml)
{
    // m_live is keyed by pointers into the current model, so it is emptied before the model it
    // points into is replaced.
    m_live.clear();
    m_model = std::make_unique<CConsoleTabs>();
    // Empty XML leaves an empty model, which BuildForm turns into a strip with no tabs.
    if (pstrXml.isEmpty())
        return;
    // The content store marks line breaks with "<zEOL>"; both it and CR LF reach the dialog as the
    // plain text "zEOL", as they always have.
    QString text = pstrXml;
    text.replace(QStringLiteral("<zEOL>"), QStringLiteral("zEOL"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("zEOL"));
    ConsoleXMLParser parser;
    parser.ParseXML(text);
    // Reading goes on after a parse error, so whatever the parser did return is still used.
    if (!parser.ParseError().isEmpty())
        note(parser.ParseError());
    if (!parser.TabsPerRowText()) {
        note(QStringLiteral("The question gives no number of tabs per row."));
    } else {
        try {
            // With false, a blank count is an error here, unlike the blank sizes of a control.
            m_model->TabsPerRow = ConsoleNumbers::WholeNumber(*parser.TabsPerRowText(), false);
        } catch (const AppError&) {
            note(QStringLiteral("The number of tabs per row %1 is not a whole number.")
                     .arg(quoted(*parser.TabsPerRowText())));
        }
        // This also runs after a failed read, on whatever TabsPerRow then holds. A negative count
        // becomes 0, which BuildForm and the tab strip treat as all tabs on one row.
        if (m_model->TabsPerRow < 0) {
            note(QStringLiteral("The number of tabs per row %1 is below 0.")
                     .arg(m_model->TabsPerRow));
            m_model->TabsPerRow = 0;
        }
    }
    // Controls are read in XML order. A tabindex is resolved against the tabs the model already
    // holds, so a control read before its TabStrip element finds no tab.
    for (const ConsoleXMLParser::Element& control : parser.Controls())
        readControl(control);
}

void ConsoleControl::readControl(const ConsoleXMLParser::Element& control)
{
    // Each early return before the tabindex drops this control, with its problem noted.
    auto ctrl = std::make_shared<CConsoleCtrl>();
    const auto is = [](const QString& name, const char* wanted) {
        return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
    };
    const auto number = [&](const ConsoleXMLParser::Element& child, int32_t& target) {
        try {
            // With true, a blank size or position reads as 0.
            target = ConsoleNumbers::WholeNumber(child.text, true);
            return true;
        } catch (const AppError&) {
            note(QStringLiteral("The %1 of the control %2 is not a whole number.")
                     .arg(child.name, quoted(ctrl->Name)));
            return false;
        }
    };
    for (const ConsoleXMLParser::Element& child : control.children) {
        const QString& name = child.name;
        if (is(name, "type")) {
            ctrl->TypeOfCtrl = child.text;
        } else if (is(name, "name")) {
            ctrl->Name = child.text;
        } else if (is(name, "height") || is(name, "width") || is(name, "top") || is(name, "left") ||
                   is(name, "nav")) {
            // nav sets the tabbing order; the conditional chooses which field receives the number.
            int32_t& target = is(name, "height")  ? ctrl->Height
                              : is(name, "width") ? ctrl->Width
                              : is(name, "top")   ? ctrl->Top
                              : is(name, "left")  ? ctrl->Left
                                                  : ctrl->TabbingNavOrder;
            // A size that cannot be read drops the whole control, not just that value.
            if (!number(child, target))
                return;
        } else if (is(name, "text")) {
            // The field is chosen by the type read so far, so a Button, CheckBox or RadioButton
            // needs its type element before its text for the text to become the caption.
            if (ctrl->Is(QStringLiteral("Button")) || ctrl->Is(QStringLiteral("CheckBox")) ||
                ctrl->Is(QStringLiteral("RadioButton")))
                ctrl->Caption = child.text;
            else
                ctrl->Text = child.text;
        } else if (is(name, "selected")) {
            // Only the exact text 1, blanks aside, sets the control; any other text leaves it
            // unset.
            ctrl->IsSetByDefault = child.text.trimmed() == QStringLiteral("1");
        } else if (is(name, "items")) {
            // Each value child adds one tab in order, so tab positions follow the XML's order,
            // starting at 1.
            if (ctrl->Is(QStringLiteral("TabStrip"))) {
                for (const ConsoleXMLParser::Element& value : child.children) {
                    if (!is(value.name, "value"))
                        continue;
                    auto tab = std::make_shared<CConsoleTab>();
                    tab->Caption = value.text;
                    // A refused duplicate is told once, with the question's other problems.
                    bool refused = false;
                    // The model refuses a duplicate and leaves the telling to this code; note
                    // keeps one copy of the message however many duplicates occur.
                    m_model->Add(tab, refused, DuplicateNotice::LeftToCaller);
                    if (refused)
                        note(CConsoleTabs::kDuplicateMessage);
                }
            } else if (ctrl->Is(QStringLiteral("ComboBox")) || ctrl->Is(QStringLiteral("ListBox"))) {
                // One items element of a combo or list box makes one entry; when a child repeats,
                // the last one wins.
                CConsoleCItem item;
                for (const ConsoleXMLParser::Element& part : child.children) {
                    if (is(part.name, "value"))
                        item.Value = part.text;
                    else if (is(part.name, "isselected"))
                        item.IsSelectedByDefault = part.text.trimmed() == QStringLiteral("1");
                }
                bool refused = false;
                ctrl->ItemList.Add(item, refused, DuplicateNotice::LeftToCaller);
                if (refused)
                    note(CConsoleCItems::kDuplicateMessage);
            }
        } else if (is(name, "imageurl")) {
            ctrl->ImageFileName = child.text;
        } else if (is(name, "tabindex")) {
            // A TabStrip's own tabindex is ignored, and reading goes on.
            if (ctrl->Is(QStringLiteral("TabStrip")))
                continue;
            int32_t position = 0;
            try {
                // Example with 3 tabs per row: "Row 2 Tab 1" gives (2 - 1) x 3 + 1 = 4, the fourth
                // tab.
                position = ConsoleNumbers::ParseTabIndex(child.text, m_model->TabsPerRow);
            } catch (const AppError&) {
                note(QStringLiteral("The control %1 names the tab %2, which cannot be read.")
                         .arg(quoted(ctrl->Name), quoted(child.text)));
                return;
            }
            // Positions are 1-based, as BuildForm's Item(p + 1) shows; a position with no tab
            // drops the control.
            CConsoleTab* tab = m_model->Item(position);
            if (!tab) {
                note(QStringLiteral("The control %1 belongs to tab %2, which the dialog does not have.")
                         .arg(quoted(ctrl->Name))
                         .arg(position));
                return;
            }
            // An ImageBox gives its tab the picture and is not filed itself, so its imageurl,
            // height and width must come before its tabindex.
            if (ctrl->Is(QStringLiteral("ImageBox"))) {
                tab->ImageFileName = ctrl->ImageFileName;
                tab->ImageHeight = ctrl->Height;
                tab->ImageWidth = ctrl->Width;
            } else {
                bool refused = false;
                tab->ConsoleControls.Add(ctrl, refused, DuplicateNotice::LeftToCaller);
                if (refused)
                    note(CConsoleCtrls::kDuplicateMessage);
            }
            // The tab index closes a control: anything after it belongs to no control.
            return;
        }
    }
    // Reached only when the children end without a tabindex; a TabStrip needs none.
    if (!ctrl->Is(QStringLiteral("TabStrip")))
        note(QStringLiteral("The control %1 names no tab.").arg(quoted(ctrl->Name)));
}

void ConsoleControl::BuildForm(bool blnIsAnswer)
{
    // Deleting a picture also deletes the widgets placed on it as its children, so the button and
    // live lists only drop their pointers. The pictures go before SetTabs deletes the pages that
    // parent them.
    for (QLabel* picture : pbxPicture)
        delete picture;
    pbxPicture.clear();
    ApplyButton.clear();
    OkButton.clear();
    m_live.clear();
    QStringList captions;
    for (const auto& tab : *m_model)
        captions << tab->Caption;
    // RoundUp gives at least 1 row, even with no tabs or 0 per row. With 5 tabs and 2 per row, 3
    // rows make a band of 1200 twips.
    const int32_t rows = ConsoleNumbers::RoundUp(m_model->Count(), m_model->TabsPerRow);
    const double band = double(rows) * kTabRowHeight;
    SSTab1->SetTabs(captions, m_model->TabsPerRow, Twips::toPixels(*this, band));
    // One Apply and one OK slot per tab, indexed by the 0-based page, null until placeButton fills
    // it.
    ApplyButton.assign(size_t(m_model->Count()), nullptr);
    OkButton.assign(size_t(m_model->Count()), nullptr);
    for (int p = 0; p < m_model->Count(); ++p)
        buildTab(p, *m_model->Item(p + 1), Twips::toPixels(*this, band), blnIsAnswer);
    // buildTab may have grown the control, so the strip is fitted to the final size.
    SSTab1->setGeometry(rect());
    SSTab1->SetCurrentPage(0);
}

void ConsoleControl::buildTab(int page, CConsoleTab& tab, int band, bool blnIsAnswer)
{
    QWidget* pageWidget = SSTab1->Page(page);
    auto* picture = new QLabel(pageWidget);
    picture->setObjectName(QStringLiteral("pbxPicture"));
    pbxPicture.push_back(picture);
    bool loaded = false;
    const QPixmap image =
        ControlPicture::Load(ControlPicture::PathIn(m_picturesFolder, tab.ImageFileName), &loaded);
    picture->setPixmap(image);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSize size;
    // A loaded picture sets the area's size, so control places are measured on the image itself.
    if (loaded) {
        size = image.size();
    } else {
        note(QStringLiteral("The picture %1 of the tab %2 cannot be shown.")
                 .arg(quoted(tab.ImageFileName), quoted(tab.Caption)));
        // Without its picture the tab keeps the size the XML gives it, within reason.
        const auto twips = [](int32_t value, double fallback) {
            // Example: a width of 0, or one above 60000 twips, falls back to 9015 - 2 x 100 = 8815
            // twips; a height falls back to 7455 - 1200 = 6255.
            return value > 0 && value <= kLargestPicture ? double(value) : fallback;
        };
        size = QSize(Twips::toPixels(*this, twips(tab.ImageWidth, kDesignWidth - 2 * kPictureLeft)),
                     Twips::toPixels(*this, twips(tab.ImageHeight, kDesignHeight - 1200)));
        picture->setFrameShape(QFrame::Box);
    }
    picture->setGeometry(Twips::toPixels(*this, kPictureLeft), band, size.width(), size.height());
    picture->show();
    // The control only grows, so it holds the band plus the tallest picture, and the widest
    // picture.
    if (size.height() + band > height())
        resize(width(), size.height() + band);
    if (size.width() > width())
        resize(size.width(), height());
    for (const auto& ctrl : tab.ConsoleControls) {
        // Buttons are not entered in m_live, so WriteAnswerXml writes them in their XML state.
        if (ctrl->Is(QStringLiteral("Button"))) {
            placeButton(page, *picture, *ctrl);
        } else if (QWidget* live = makeLiveControl(*picture, *ctrl, blnIsAnswer)) {
            m_live.insert(ctrl.get(), live);
        }
    }
}

QWidget* ConsoleControl::makeLiveControl(QWidget& picture, const CConsoleCtrl& ctrl, bool blnIsAnswer)
{
    QWidget* live = nullptr;
    if (ctrl.Is(QStringLiteral("Textbox"))) {
        auto* box = new QLineEdit(ctrl.Text, &picture);
        // Cursor at 0 shows the start of a long text.
        box->setCursorPosition(0);
        live = box;
    } else if (ctrl.Is(QStringLiteral("ComboBox"))) {
        auto* combo = new QComboBox(&picture);
        // The candidate can type any text, and typing adds no entry to the list that the answer
        // records.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        QStringList values;
        for (const CConsoleCItem& item : ctrl.ItemList)
            values << item.Value;
        combo->addItems(values);
        // Cleared first, so a combo with no selected entry shows empty text; when several entries
        // are selected, the last one stays current.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        int row = 0;
        for (const CConsoleCItem& item : ctrl.ItemList) {
            if (entrySelected(item, blnIsAnswer))
                combo->setCurrentIndex(row);
            ++row;
        }
        live = combo;
    } else if (ctrl.Is(QStringLiteral("ListBox"))) {
        auto* list = new QListWidget(&picture);
        for (const CConsoleCItem& item : ctrl.ItemList)
            list->addItem(item.Value);
        int row = 0;
        for (const CConsoleCItem& item : ctrl.ItemList) {
            // As with the combo box, the last selected entry becomes the current row.
            if (entrySelected(item, blnIsAnswer))
                list->setCurrentRow(row);
            ++row;
        }
        live = list;
    } else if (ctrl.Is(QStringLiteral("CheckBox"))) {
        auto* check = new QCheckBox(shownCaption(ctrl), &picture);
        check->setChecked(ctrlSet(ctrl, blnIsAnswer));
        live = check;
    } else if (ctrl.Is(QStringLiteral("RadioButton"))) {
        // The option buttons of one tab share its picture and so form one group.
        auto* option = new QRadioButton(shownCaption(ctrl), &picture);
        option->setChecked(ctrlSet(ctrl, blnIsAnswer));
        tabToCheckedOption(*option);
        live = option;
    } else {
        // Unknown kinds get no widget and are written in their XML state.
        note(QStringLiteral("The control %1 is of a kind the dialog cannot show: %2.")
                 .arg(quoted(ctrl.Name), quoted(ctrl.TypeOfCtrl)));
        return nullptr;
    }
    live->setObjectName(ctrl.Name);
    // A combo box keeps its own height.
    const int32_t height = ctrl.Is(QStringLiteral("ComboBox"))
                               ? int32_t(Twips::fromPixels(*this, live->sizeHint().height()))
                               : ctrl.Height;
    placeOnPicture(*live, picture, ctrl, height);
    return live;
}

void ConsoleControl::placeOnPicture(QWidget& live, const QWidget& picture, const CConsoleCtrl& ctrl,
                                    int32_t height)
{
    const auto pixels = [this](int32_t twips) {
        // Sizes are clamped to 0..60000 twips before conversion; the place itself is not clamped.
        return Twips::toPixels(*this, std::clamp<double>(twips, 0, kLargestPicture));
    };
    const QRect area(QPoint(0, 0), picture.size());
    const QPoint place(Twips::toPixels(*this, ctrl.Left), Twips::toPixels(*this, ctrl.Top));
    const QRect wanted(place, QSize(pixels(ctrl.Width), pixels(height)));
    // A control without width or height still has its place, and lies on the picture when its
    // place does.
    const bool onPicture = wanted.isEmpty() ? area.contains(place) : wanted.intersects(area);
    if (!onPicture) {
        note(QStringLiteral("The control %1 lies outside its tab's picture.").arg(quoted(ctrl.Name)));
        live.hide();
        return;
    }
    // A sized control is cut to the picture; one 500 twips wide whose left edge sits 300 twips
    // before the picture's right edge keeps only those 300 twips.
    live.setGeometry(wanted.isEmpty() ? wanted : wanted.intersected(area));
    live.show();
}

void ConsoleControl::placeButton(int page, QWidget& picture, const CConsoleCtrl& ctrl)
{
    const QString caption = ctrl.Caption.toLower();
    // Case is ignored and "apply" is tested first, so a caption holding both words makes an Apply
    // button. A button whose caption holds neither word is not shown.
    std::vector<QPushButton*>* set = caption.contains(QStringLiteral("apply")) ? &ApplyButton
                                     : caption.contains(QStringLiteral("ok"))  ? &OkButton
                                                                               : nullptr;
    if (!set)
        return;
    // A tab has one Apply and one OK button: a second one takes over the first.
    QPushButton*& button = (*set)[size_t(page)];
    // A slot's button is created and connected once; a later Apply or OK on the same tab only
    // renames and moves it.
    if (!button) {
        button = new QPushButton(&picture);
        button->setObjectName(set == &ApplyButton ? QStringLiteral("ApplyButton")
                                                  : QStringLiteral("OkButton"));
        connect(button, &QPushButton::clicked, this, [this] { WriteAnswerXml(); });
    }
    button->setText(shownCaption(ctrl));
    placeOnPicture(*button, picture, ctrl, ctrl.Height);
    // A new button takes the current enabled state, which ApplyEnabled sets on buttons that
    // already exist.
    button->setEnabled(Enabled().toBool());
}

void ConsoleControl::WriteAnswerXml()
{
    m_answerWritten = true;
    // Each model control is read from its widget through m_live; a control without a widget is
    // written in its XML state.
    m_answer = ConsoleAnswerWriter::Write(*m_model, [this](const CConsoleCtrl& ctrl) {
        QWidget* live = m_live.value(&ctrl);
        if (!live)
            return ConsoleAnswerWriter::DefaultState(ctrl);
        ConsoleAnswerWriter::LiveState state;
        if (auto* box = qobject_cast<QLineEdit*>(live)) {
            state.text = box->text();
        } else if (auto* check = qobject_cast<QCheckBox*>(live)) {
            state.set = check->checkState() == Qt::Checked;
        } else if (auto* option = qobject_cast<QRadioButton*>(live)) {
            state.set = option->isChecked();
        } else if (auto* combo = qobject_cast<QComboBox*>(live)) {
            for (int row = 0; row < combo->count(); ++row)
                state.entries << combo->itemText(row);
            state.currentText = combo->currentText();
        } else if (auto* list = qobject_cast<QListWidget*>(live)) {
            for (int row = 0; row < list->count(); ++row)
                state.entries << list->item(row)->text();
            // The current text is taken only when the current item is also selected, so a list
            // with nothing chosen writes empty text.
            if (list->currentItem() && list->currentItem()->isSelected())
                state.currentText = list->currentItem()->text();
        }
        return state;
    });
    // Marks a change; ShowAnswer clears the flag again after its own write.
    SetChanged(true);
}

void ConsoleControl::ApplyEnabled(bool pbEnabled)
{
    // The dialog stays usable; only recording a new answer is refused.
    for (const auto* set : {&ApplyButton, &OkButton})
        for (QPushButton* button : *set)
            if (button)
                button->setEnabled(pbEnabled);
}

void ConsoleControl::note(const QString& problem)
{
    // Each problem is kept once, in the order it was first noted.
    if (!m_problemSet.contains(problem)) {
        m_problemSet.insert(problem);
        m_problems << problem;
    }
}

void ConsoleControl::tellProblems()
{
    // Nothing shows when nothing was noted or when TellsProblems is false.
    if (m_problems.isEmpty() || !TellsProblems())
        return;
    // Example: 11 problems list the first 8 and end with "... and 3 more."
    QStringList lines = m_problems.mid(0, kProblemsListed);
    if (m_problems.size() > kProblemsListed)
        lines << QStringLiteral("... and %1 more.").arg(m_problems.size() - kProblemsListed);
    Service<MessageBox>::get().Show(
        QStringLiteral("Part of this question cannot be shown:\n") + lines.join(u'\n'), 48,
        kMessageTitle);
}
