#pragma once

#include "Service.h"

#include <QString>
#include <cstdint>
#include <memory>

class QPrinter;
class QWidget;

// The platform's print dialog: the candidate picks a printer, or a PDF file, and confirms. Tests
// replace it to choose a PDF file as a candidate would.
class PrintDialog {
public:
    // The dialog's flags that the program sets.
    static constexpr int32_t kSelection = 1;
    static constexpr int32_t kNoPageNumbers = 8;
    static constexpr int32_t kReturnDeviceContext = 256;

    virtual ~PrintDialog() = default;
    // The printer the candidate confirmed, ready for a job named psDocumentName; nullptr when the
    // candidate cancelled. plFlags: kSelection offers to print the selection only (and chooses
    // it), kNoPageNumbers offers no page range.
    virtual std::shared_ptr<QPrinter> ShowPrinter(QWidget* parent, const QString& psDocumentName,
                                                  int32_t plFlags) = 0;
};

template <> PrintDialog& Service<PrintDialog>::defaultInstance();
