/*
 * Gives each new case study its own empty scenario and exhibit collections.
 */
#include "CCaseStudy.h"

#include "CExhibits.h"
#include "CScenarios.h"

CCaseStudy::CCaseStudy()
    : m_scenarios(std::make_shared<CScenarios>()), m_exhibits(std::make_shared<CExhibits>())
{
}

CCaseStudy::~CCaseStudy() = default;
