#pragma once

#include "EngineTypes.h"

#include <QString>
#include <memory>

class CFileAccess;

// One exhibit tab of a case study: its caption (also its key) and the picture it shows.
class CExhibit {
public:
    CExhibit() = default;
    CExhibit(const CExhibit&) = delete;
    CExhibit& operator=(const CExhibit&) = delete;

    QString Key() const { return m_caption; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& value) { m_caption = value; }
    // The picture's file name, relative to the test's picture folder.
    QString GraphicFileName() const { return m_graphicFileName; }
    void setGraphicFileName(const QString& value) { m_graphicFileName = value; }
    // An exhibit reads nothing through the data access: there is nothing to bind, and nothing
    // that can fail.
    ReturnType Initialize(std::shared_ptr<CFileAccess>, const QString&, const QString& = QString())
    {
        return enuSUCCESS;
    }

private:
    QString m_caption;
    QString m_graphicFileName;
};
