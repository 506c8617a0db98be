#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <optional>

/**
 * What a guided tour drives on a party form, registered with the demo controller while the form is
 * shown. The form fills the operations it offers; an operation it leaves empty does nothing (and
 * gives an empty text, or none).
 */
class PartyFormDemoHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the party forms")

public:
    using QObject::QObject;

    std::function<void(const QString&)> setVatSlot;
    std::function<QCoro::Task<>()> checkViesSlot;
    std::function<QString()> viesStatusSlot;
    std::function<QString()> companyNameSlot;
    std::function<void(const QString&)> setCompanyNameSlot;
    std::function<void(bool)> setIndividualSlot;
    std::function<void(const QString&)> setIbanSlot;
    std::function<void()> confirmDuplicateSlot;
    std::function<QCoro::Task<std::optional<qint64>>()> saveSlot;

    /** Sets the VAT field's text as typing would. */
    void setVat(const QString& text);
    /** Runs the form's VIES check at once; completes when it is done. */
    QCoro::Task<> checkVies();
    [[nodiscard]] QString viesStatus() const;
    [[nodiscard]] QString companyName() const;
    void setCompanyName(const QString& text);
    void setIndividual(bool individual);
    void setIban(const QString& text);
    void confirmDuplicate();
    /** Saves the form: the saved party's id, or none when nothing was saved. */
    QCoro::Task<std::optional<qint64>> save();
    /** The form is leaving: every operation does nothing from now on. */
    void clear();
};
