#pragma once

#include "core/files/save_file.h"

#include <QString>
#include <QStringList>
#include <qcorotask.h>

namespace ZvFileDialogs {
/** The folder the kit's save and open dialogs open in: the folder of the last file chosen in one, else the home folder. */
[[nodiscard]] QString startFolder();
/** Forgets the last folder (tests). */
void forgetLastFolder();
}

/** The desktop's save dialog for files the application writes (a Qt file dialog, opened without blocking the event loop). */
class ZvSaveDialog final : public SaveFileDialog {
public:
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter filter) override;
};

/** An open-file dialog: the chosen file's path, or the empty text when the user cancels. */
class OpenFileDialog {
public:
    virtual ~OpenFileDialog() = default;
    virtual QCoro::Task<QString> chooseOpenPath(QString groupLabel, QStringList extensions) = 0;
    /** Several files at once, in the order chosen; empty when the user cancels. By default the one file of chooseOpenPath. */
    virtual QCoro::Task<QStringList> chooseOpenPaths(QString groupLabel, QStringList extensions);
};

/** The desktop's open dialog (a Qt file dialog, opened without blocking the event loop). */
class ZvOpenDialog final : public OpenFileDialog {
public:
    QCoro::Task<QString> chooseOpenPath(QString groupLabel, QStringList extensions) override;
    QCoro::Task<QStringList> chooseOpenPaths(QString groupLabel, QStringList extensions) override;
};
