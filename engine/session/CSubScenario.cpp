/*
 * Keeps a sub-scenario's caption length in step with its caption, for the layout of option
 * buttons.
 */
#include "CSubScenario.h"

CSubScenario::CSubScenario() = default;

CSubScenario::~CSubScenario() = default;

void CSubScenario::setCaption(const QString& value)
{
    m_caption = value;
    m_lenOfCaption = int32_t(value.size());
}
