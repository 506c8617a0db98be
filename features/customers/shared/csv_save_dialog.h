#pragma once

#include "core/files/save_file.h"

/** The desktop's save dialog for the list pages' exports (a Qt file dialog, not blocking the event loop). */
class CsvSaveDialog final : public SaveFileDialog {
public:
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) override;
};
