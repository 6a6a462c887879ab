#pragma once

#include <QString>

// The size of a generated test content file: enough rows in every section for the readers to
// have real work.
struct GeneratedTestShape {
    int questions = 5000;
    int answersPerQuestion = 4;
    int objectives = 25;
    int subObjectivesPerObjective = 4;
    int referenceProducts = 30;
    int references = 2000;
    int recommendations = 50;
    int caseStudies = 20;
};

// Writes a test content file of that shape (Windows-1252, CR LF, every section in its current
// layout, texts with stored line breaks and question XML on the interactive kinds) and returns
// its path.
QString writeGeneratedTest(const QString& folder, const GeneratedTestShape& shape = {});

// The missed-question list that a session's record keeps when every second question of a generated
// test of that many questions was missed: from the last missed question to the first, comma
// separated.
QString everySecondQuestionMissed(int questions);

// One generated test of the default shape (of 25 questions in a smoke run) per benchmark program,
// written on first use to a folder that lasts as long as the program: every benchmark that
// compares with the read floor reads this same file.
const QString& generatedTestFile();
