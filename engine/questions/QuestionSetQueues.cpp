/*
 * Holds each candidate's objective and question ID until a count or a pop needs them, then files
 * them into per-objective queues, remembering each queue once found.
 */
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
    // Consecutive entries of one objective go to the queue found for the first of them.
    const QString* previousObjective = nullptr;
    std::shared_ptr<CSStack> current;
    for (const auto& [objectiveID, questionID] : m_pending) {
        if (!previousObjective || objectiveID != *previousObjective)
            current = queueOf(objectiveID);
        previousObjective = &objectiveID;
        // An objective with no queue yet gets a new one, keyed in the list and cached so that
        // later entries find it.
        if (!current) {
            current = std::make_shared<CSStack>();
            m_queues.Add(current, objectiveID);
            m_found.insert(objectiveID, current);
        }
        current->PushStackItem(questionID);
    }
    // Clearing the pending entries keeps a second flush from queuing them twice.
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
    // Only queues that are found get cached, so an objective whose queue is created later is still
    // looked up again.
    auto queue = m_common.GetSStack(objectiveID, &m_queues);
    if (queue)
        m_found.insert(objectiveID, queue);
    return queue;
}
