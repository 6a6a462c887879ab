/*
 * Derives an objective's answer count and point average from its tallies, summing the counts in 32
 * bits.
 */
#include "CAdaptiveObjective.h"

#include "VbConvert.h"

float CAdaptiveObjective::TotalScore() const
{
    const int16_t answered = NumberAnswered();
    if (answered == 0)
        return 0;
    return (m_correctScore + m_inCorrectScore) / float(answered);
}

int16_t CAdaptiveObjective::NumberAnswered() const
{
    return Vb::checkedInt16(int32_t(m_numberCorrect) + m_numberInCorrect);
}
