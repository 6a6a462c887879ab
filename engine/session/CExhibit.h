#pragma once

#include "CError.h"
#include "EngineTypes.h"

#include <QString>
#include <memory>

class CFileAccess;

// One exhibit tab of a case study: its caption (also its key) and the picture it shows.
class CExhibit {
public:
    CExhibit();
    ~CExhibit();
    CExhibit(const CExhibit&) = delete;
    CExhibit& operator=(const CExhibit&) = delete;

    QString Key() const { return m_caption; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& value) { m_caption = value; }
    // The picture's file name, relative to the test's picture folder.
    QString GraphicFileName() const { return m_graphicFileName; }
    void setGraphicFileName(const QString& value) { m_graphicFileName = value; }
    // Always raises its failures, after clearing the initialised flag.
    ReturnType Initialize(std::shared_ptr<CFileAccess> poDataAccess, const QString& psErrorKey,
                          const QString& psParent = QString());

private:
    CError m_err;
    std::shared_ptr<CFileAccess> m_dataAccess;
    QString m_errorKey;
    QString m_caption;
    QString m_graphicFileName;
    bool m_initialized = false;
};
