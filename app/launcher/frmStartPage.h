#pragma once

#include "frmKvStartPage.h"

namespace app {

// The older start page: the same texts and buttons as the start page, with the buttons on the
// right, the small logo at the top right and a "Powered by" block under it whose four controls
// open the maker's web site. Nothing in the program opens it.
class frmStartPage : public frmKvStartPage {
public:
    explicit frmStartPage(RunningProgram& program);

    // The maker's web site, opened by the "Powered by" block.
    static const QString MakerAddress;

    void PoweredBy_Click();

protected:
    void CreateControls(FormPanel& poPanel) override;
    void Form_Resize() override;
    void AfterFill() override;

private:
    // Places the "Powered by" block under the logo.
    void PositionLogo();
};

} // namespace app
