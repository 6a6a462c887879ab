/*
 * Each scenario owns a sub-scenario collection from its construction, so SubScenarios never
 * returns null.
 */
#include "CScenario.h"

#include "CSubScenarios.h"

CScenario::CScenario() : m_subScenarios(std::make_shared<CSubScenarios>()) {}

CScenario::~CScenario() = default;
