#pragma once

#include "MainWindowSupport.h"

#include "shell/ShellWindows.h"

#include "engine/common/EngineTypes.h"
#include "engine/common/Trap.h"
#include "engine/content/CFileAccess.h"
#include "engine/session/CTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs step once the modal window about to open waits for the candidate. A step that opens a
// further modal window queues that window's step first.
inline void whenModal(std::function<void()> step)
{
    QTimer::singleShot(0, std::move(step));
}

inline void click(app::Form& form, const char* button)
{
    auto* target = form.Control<QPushButton>(QString::fromLatin1(button));
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

inline void type(app::Form& form, const char* box, const QString& text)
{
    auto* target = form.Control<QLineEdit>(QString::fromLatin1(box));
    ASSERT_NE(target, nullptr) << box;
    target->clear();
    QTest::keyClicks(target, text);
}

inline QString labelText(app::Form& form, const char* label)
{
    auto* target = form.Control<QLabel>(QString::fromLatin1(label));
    return target ? target->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(label));
}

// The program started on its own folder, with the shell's windows at hand and a test that can be
// loaded from the sessions fixture.
class ShellWindowFixture : public MainWindowFixture {
protected:
    ShellWindowFixture() { start(); }

    app::ShellWindows& dialogs() { return program->Dialogs(); }

    // Loads the session fixture test, its header changed by edit, as the main window loads one.
    void loadTest(const std::function<void(QByteArray&)>& edit = {})
    {
        QByteArray content = readFile(QStringLiteral(KV_TEST_DATA_DIR "/session/session.zuv"));
        if (edit)
            edit(content);
        writeFile(path(kFixture), content);
        auto test = std::make_shared<CTest>();
        ASSERT_EQ(test->Initialize(path(kFixture), QStringLiteral("LocalIface"), enuFile),
                  enuSUCCESS);
        ASSERT_EQ(test->Retrieve(QStringLiteral("1"), false, kProgramCallerMarker), enuSUCCESS);
        program->CurrentTest = test;
    }

    inline static const QString kFixture = QStringLiteral("Tests/Session Fixture.zuv");
};
