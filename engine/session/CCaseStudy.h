#pragma once

#include <QString>
#include <memory>

class CExhibits;
class CScenarios;

// One case study of a test: its ID, description and XML, with the scenario and exhibit tabs that
// the XML describes. The scenarios and exhibits exist from the start and stay empty and not
// initialised when the XML is blank.
class CCaseStudy {
public:
    CCaseStudy();
    ~CCaseStudy();
    CCaseStudy(const CCaseStudy&) = delete;
    CCaseStudy& operator=(const CCaseStudy&) = delete;

    // The case-study ID, which is also its key.
    QString Key() const { return m_caseStudyID; }
    QString CaseStudyID() const { return m_caseStudyID; }
    QString Description() const { return m_description; }
    QString XMLData() const { return m_xmlData; }
    // Replaces the stored text only: the scenarios and exhibits stay as they were built.
    void setXMLData(const QString& value) { m_xmlData = value; }
    std::shared_ptr<CScenarios> Scenarios() const { return m_scenarios; }
    std::shared_ptr<CExhibits> Exhibits() const { return m_exhibits; }

    // Engine-internal: the case-study collection fills these from the section rows.
    void setCaseStudyID(const QString& value) { m_caseStudyID = value; }
    void setDescription(const QString& value) { m_description = value; }

private:
    QString m_caseStudyID;
    QString m_description;
    QString m_xmlData;
    std::shared_ptr<CScenarios> m_scenarios;
    std::shared_ptr<CExhibits> m_exhibits;
};
