#pragma once

#include "CConsoleCItems.h"

#include <QString>
#include <cstdint>

namespace Console {

// One simulated control of a tab: its kind, its place on the tab's picture in twips and what it
// shows at first.
struct CConsoleCtrl {
    QString Name;
    // "Button", "CheckBox", "RadioButton", "Textbox", "ComboBox", "ListBox", "TabStrip" or
    // "ImageBox", compared without regard to case; kept as the XML wrote it.
    QString TypeOfCtrl;
    int32_t Height = 0;
    int32_t Width = 0;
    int32_t Top = 0;
    int32_t Left = 0;
    QString ImageFileName;
    // Carried into the answer and read nowhere else.
    int32_t TabbingNavOrder = 0;
    QString Caption;
    QString Text;
    // Kept for whoever fills the model; nothing in the library reads or writes it.
    QString Misc;
    bool IsSetByDefault = false;
    // Kept for whoever fills the model; nothing in the library reads or writes it.
    QString AnswerText;
    // Nothing in the library sets it; building the dialog consults it beside the default flag.
    bool IsSetInAnswer = false;
    CConsoleCItems ItemList;

    // Whether the kind is typeName, without regard to letter case.
    bool Is(const QString& typeName) const
    {
        return TypeOfCtrl.compare(typeName, Qt::CaseInsensitive) == 0;
    }
};

} // namespace Console
