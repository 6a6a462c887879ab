/*
 * Generates each size's test on its first path call, once per process, into its own folder under
 * one temporary directory that stays until exit, and caches the written path; writeAll makes every
 * write happen before any timing.
 */
#include "GeneratedTests.h"

#include "TestContentGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <thread>
#include <utility>

namespace GeneratedTests {

const QString& path(const Size& size)
{
    static QTemporaryDir root;
    static std::map<std::pair<int, int>, QString> paths;
    // Keyed by both counts: {20000, 20} and {20000, 2857} share a question count but get separate
    // folders.
    const std::pair<int, int> key(size.questions, size.caseStudies);
    auto found = paths.find(key);
    if (found == paths.end()) {
        const QString folder =
            root.filePath(QStringLiteral("%1-%2").arg(size.questions).arg(size.caseStudies));
        QDir().mkpath(folder);
        GeneratedTestShape shape;
        shape.questions = size.questions;
        shape.answersPerQuestion = 1;
        shape.caseStudies = size.caseStudies;
        found = paths.emplace(key, writeGeneratedTest(folder, shape)).first;
    }
    return found->second;
}

void writeAll()
{
    for (const Size& size : kSizes)
        path(size);
    std::this_thread::sleep_for(std::chrono::seconds(3));
}

double fileBytes(const Size& size)
{
    return double(QFileInfo(path(size)).size());
}

QString label(const Size& size)
{
    return size.caseStudies == GeneratedTestShape().caseStudies
               ? QStringLiteral("%1 q").arg(size.questions)
               : QStringLiteral("%1 q, %2 cs").arg(size.questions).arg(size.caseStudies);
}

} // namespace GeneratedTests
