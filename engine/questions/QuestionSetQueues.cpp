#include "QuestionSetQueues.h"

#include "CSStack.h"
#include "QuestionSetCandidates.h"

void QuestionSetQueues::add(const QStringList& candidate)
{
    m_pending.emplace_back(candidate.value(QuestionSetCandidate::ObjectiveID),
                           candidate.value(QuestionSetCandidate::QuestionID));
}

void QuestionSetQueues::queuePending()
{
    for (const auto& [objectiveID, questionID] : m_pending) {
        if (objectiveID != m_previousObjective)
            m_current = queueOf(objectiveID);
        m_previousObjective = objectiveID;
        if (!m_current) {
            m_current = std::make_shared<CSStack>();
            m_current->PushStackItem(questionID);
            m_queues.Add(m_current, objectiveID);
            m_found.insert(objectiveID, m_current);
            continue;
        }
        m_current->PushStackItem(questionID);
    }
    m_pending.clear();
}

int32_t QuestionSetQueues::queued()
{
    queuePending();
    int32_t total = 0;
    for (const auto& queue : m_queues)
        total += queue->ItemCount();
    return total;
}

QString QuestionSetQueues::pop(const QString& objectiveID)
{
    queuePending();
    const auto queue = queueOf(objectiveID);
    return queue ? queue->PopStackItem() : QString();
}

std::shared_ptr<CSStack> QuestionSetQueues::queueOf(const QString& objectiveID)
{
    if (const auto found = m_found.constFind(objectiveID); found != m_found.cend())
        return *found;
    auto queue = m_common.GetSStack(objectiveID, &m_queues);
    if (queue)
        m_found.insert(objectiveID, queue);
    return queue;
}
