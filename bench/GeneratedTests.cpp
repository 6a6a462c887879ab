#include "GeneratedTests.h"

#include "TestContentGenerator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <thread>

namespace GeneratedTests {

const QString& path(int questions)
{
    static QTemporaryDir root;
    static std::map<int, QString> paths;
    auto found = paths.find(questions);
    if (found == paths.end()) {
        const QString folder = root.filePath(QString::number(questions));
        QDir().mkpath(folder);
        GeneratedTestShape shape;
        shape.questions = questions;
        shape.answersPerQuestion = 1;
        found = paths.emplace(questions, writeGeneratedTest(folder, shape)).first;
    }
    return found->second;
}

void writeAll()
{
    for (int size : kSizes)
        path(size);
    std::this_thread::sleep_for(std::chrono::seconds(3));
}

double fileBytes(int questions)
{
    return double(QFileInfo(path(questions)).size());
}

} // namespace GeneratedTests
