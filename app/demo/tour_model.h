#pragma once

#include "app/demo/demo_step_context.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

/** Preferred side of the tour bubble; Auto lets the bubble choose, the others apply when there is room. */
namespace DemoPlacement {
Q_NAMESPACE
QML_ELEMENT
enum Value { Auto, Top, Bottom, Left, Right };
Q_ENUM_NS(Value)
}

/** An asynchronous step action or clean-up hook; a thrown exception is its failure. */
using DemoAction = std::function<QCoro::Task<>(DemoStepContext)>;
/** A synchronous yes/no about the page's state (the user already did what the action would do). */
using DemoPredicate = std::function<bool(const DemoStepContext&)>;
/** A computed bubble body; none falls back to the step's `body`. */
using DemoBodyFor = std::function<std::optional<QString>(const DemoStepContext&)>;

/**
 * One step of a guided tour: what to spotlight, where to go first, where the bubble goes and what
 * the step does on entry and on Next. Texts are French source texts, translated when shown.
 */
struct DemoStep {
    QString title;
    QString body;
    std::optional<QString> target;
    QStringList fallbackTargets;
    std::optional<QString> route;
    DemoPlacement::Value placement = DemoPlacement::Auto;
    DemoAction onEnter;
    DemoAction onNext;
    DemoPredicate isDone;
    std::optional<QString> hint;
    std::chrono::milliseconds delay { 250 };
    bool interactive = false;
    double padding = 8;
    std::optional<QString> nextLabel;
    DemoBodyFor bodyFor;

    /** The primary target, when present, then the fallbacks, in order. */
    [[nodiscard]] QStringList targetIds() const;
    /** The computed body when `bodyFor` gives one, else `body` (untranslated). */
    [[nodiscard]] QString textFor(const DemoStepContext& context) const;
};

/** A guided tour: plain data that the demo controller runs. */
struct DemoTour {
    QString id;
    QString title;
    QString description;
    QString icon;
    QList<DemoStep> steps;
    int durationMinutes = 0;
    QString group;
    DemoAction cleanup;
    bool writes = false;
};
