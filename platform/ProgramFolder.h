#pragma once

#include "Service.h"

#include <QString>

// The folder of the running program, which holds its libraries, its data and its logs.
class ProgramFolder {
public:
    virtual ~ProgramFolder() = default;
    // The folder's path, without a trailing slash.
    virtual QString path() const = 0;
};

template <> ProgramFolder& Service<ProgramFolder>::defaultInstance();

class FixedProgramFolder : public ProgramFolder {
public:
    explicit FixedProgramFolder(QString path) : m_path(std::move(path)) {}
    QString path() const override { return m_path; }

private:
    QString m_path;
};
