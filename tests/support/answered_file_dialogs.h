#pragma once

#include "core/files/save_file.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QString>
#include <QStringList>
#include <qcorotask.h>

/**
 * A save dialog that chooses `answer` at once (the empty text: cancelled) and keeps what it was asked: how many times
 * (`opened`), the suggested name and the filter of the last time.
 */
class AnsweredSaveDialog final : public SaveFileDialog {
public:
    QString answer;
    int opened = 0;
    QString suggested;
    SaveFileFilter filter;

    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter offered) override
    {
        ++opened;
        suggested = suggestedName;
        filter = offered;
        co_return QString(answer); // a copy: co_return would move the member out
    }
};

/**
 * An open dialog that chooses at once: `answer` for one file, or the first of `answers` when `answer` is empty; for
 * several, `answers`, or the one `answer` when `answers` is empty (nothing given: cancelled). It keeps what it was
 * asked: how many times (`opened`), the group label and the extensions of the last time.
 */
class AnsweredOpenDialog final : public OpenFileDialog {
public:
    QString answer;
    QStringList answers;
    int opened = 0;
    QString label;
    QStringList extensions;

    QCoro::Task<QString> chooseOpenPath(QString groupLabel, QStringList offered) override
    {
        ask(groupLabel, offered);
        co_return answer.isEmpty() ? answers.value(0) : QString(answer);
    }
    QCoro::Task<QStringList> chooseOpenPaths(QString groupLabel, QStringList offered) override
    {
        ask(groupLabel, offered);
        if (!answers.isEmpty())
            co_return QStringList(answers);
        co_return answer.isEmpty() ? QStringList() : QStringList { answer };
    }

private:
    void ask(const QString& groupLabel, const QStringList& offered)
    {
        ++opened;
        label = groupLabel;
        extensions = offered;
    }
};
