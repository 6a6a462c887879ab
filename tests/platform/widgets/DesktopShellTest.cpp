// The desktop's opener as the program runs it: the request goes to the opener on the search path,
// the program does not wait for it, and how it ended is heard once it has.
#include "DesktopShell.h"

#include "EventsUntil.h"
#include "SearchPath.h"

#include <QFile>
#include <QUrl>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Outcome = DesktopShell::Outcome;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray("(none)");
}

TEST(DesktopShellTest, TheOpenerIsHeardOnceItHasEnded)
{
    const struct {
        const char* name;
        QByteArray ending;
        Outcome outcome;
    } cases[] = {
        {"it opened the address", "exit 0", Outcome::Opened},
        {"it found no program for the address", "exit 3", Outcome::NoProgram},
        {"the program it started failed", "exit 4", Outcome::Failed},
        {"it was ended by a signal", "kill -9 $$", Outcome::Failed},
    };
    const SearchPath path;
    const QString asked = path.dir() + "/asked";
    const QUrl page = QUrl::fromLocalFile("/help pages/How To.html");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(asked);
        path.addScript("xdg-open", "echo \"$@\" > \"${0%/*}/asked\"\n" + c.ending + "\n");
        std::optional<Outcome> heard;
        EXPECT_TRUE(Service<DesktopShell>::get().open(page, [&](Outcome o) { heard = o; }));
        EXPECT_TRUE(eventsUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(heard, c.outcome);
        EXPECT_EQ(contents(asked), page.toEncoded());
    }
}

// An opener that keeps the browser it started in the foreground does not hold the program up:
// the request returns at once, and the opener's end is heard whenever it comes.
TEST(DesktopShellTest, AnOpenerThatKeepsRunningDoesNotHoldTheProgram)
{
    const SearchPath path;
    const QString started = path.dir() + "/started";
    path.addScript("xdg-open", "echo $$ > \"${0%/*}/started\"\nexec /bin/sleep 600\n");
    std::optional<Outcome> heard;
    ASSERT_TRUE(Service<DesktopShell>::get().open(QUrl("https://www.korsa.example/"),
                                                  [&](Outcome o) { heard = o; }));
    const auto opener = [&] { return pid_t(contents(started).toLongLong()); };
    ASSERT_TRUE(eventsUntil([&] { return opener() > 0; }));
    EXPECT_FALSE(heard.has_value());

    ::kill(opener(), SIGTERM);
    EXPECT_TRUE(eventsUntil([&] { return heard.has_value(); }));
    EXPECT_EQ(heard, Outcome::Failed);
}

} // namespace
