#pragma once

#include "CCommon.h"
#include "KeyedList.h"
#include "TextKey.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CSStack;

// The objective queues of one selection: a first-in-first-out queue of question IDs per objective
// that has candidates, keyed by objective ID. Entries are added in candidate-list order, so each
// queue holds its objective's questions in that order.
//
// The queues are built from the entries added when they are first asked for: a selection that
// takes every candidate never asks, and a session of tens of thousands of questions would
// otherwise queue each of them for nothing.
class QuestionSetQueues {
public:
    explicit QuestionSetQueues(CCommon& common) : m_common(common) {}

    // Queues the candidate's question ID under its objective.
    void add(const QStringList& candidate);
    // The number of question IDs waiting in all queues.
    int32_t queued();
    // The oldest question ID queued for the objective; empty text when it has none.
    QString pop(const QString& objectiveID);

private:
    // Queues the entries added since the queues were last asked for.
    void queuePending();
    // The queue of an objective ID, nullptr while it has none.
    std::shared_ptr<CSStack> queueOf(const QString& objectiveID);

    CCommon& m_common;
    KeyedList<std::shared_ptr<CSStack>> m_queues;
    // The queue found for each objective ID as written, which stays its queue: queues are only
    // ever added, under keys that differ without regard to case. A shuffled candidate list changes
    // objective at nearly every candidate.
    QHash<TextKey, std::shared_ptr<CSStack>> m_found;
    // Objective and question IDs added and not queued yet.
    std::vector<std::pair<QString, QString>> m_pending;
};
