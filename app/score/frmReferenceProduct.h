#pragma once

#include "shell/CError.h"
#include "shell/Form.h"

#include <QString>

class QLabel;

namespace app {

class RunningProgram;

// One reference product of the current test: its title, a link to more about it, and its
// publisher, year, description, ISBN and cost where it has them. A plain web link opens at once
// in place of the window.
class frmReferenceProduct : public Form {
public:
    explicit frmReferenceProduct(RunningProgram& program) : m_program(program) {}

    void Display(const QString& psReferenceProductID);

protected:
    std::unique_ptr<QWidget> CreateWidgets() override;

private:
    // The product's link; for a file delivered with the test, its path inside the test's picture
    // folder when it exists there, else empty.
    QString GetReferenceProductLinkFile() const;
    QLabel* AddLabel(int index, const QString& caption);
    void lblReferenceProduct_Click(int index);

    RunningProgram& m_program;
    CError m_err;
    QString m_productID;
};

} // namespace app
