#pragma once

#include "core/files/save_file.h"

/** The desktop's save dialog for files the application writes (a Qt file dialog, opened without blocking the event loop). */
class ZvSaveDialog final : public SaveFileDialog {
public:
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) override;
};
