#include "RunningProgram.h"

#include "engine/history/CDbAccess.h"
#include "engine/history/CTestRecord.h"
#include "engine/session/CTest.h"

namespace app {

RunningProgram::RunningProgram(EditionSettings edition, QString commandLine)
    : m_edition(std::move(edition)), m_commandLine(std::move(commandLine)), m_module(*this)
{
}

RunningProgram::~RunningProgram() = default;

bool RunningProgram::LogosDisabled() const
{
    return m_commandLine.toUpper().contains(QStringLiteral("/NOLOGO"));
}

WebLinkSubject RunningProgram::LinkSubject() const
{
    // The query names the candidate and the loaded test; what is missing leaves the link
    // unbuilt, and the candidate is told so.
    WebLinkSubject subject;
    subject.demoTest = CurrentTestIsDemo;
    if (CurrentTest)
        subject.testId = CurrentTest->ID();
    if (UserProfile)
        subject.candidate = WebLinkSubject::Candidate{
            UserProfile->FirstName(), UserProfile->LastName(), UserProfile->UserName()};
    return subject;
}

} // namespace app
