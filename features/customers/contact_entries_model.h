#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

/** One e-mail or phone row of the customer form: its text, whether it receives invoices (SMS for a phone), and the phone's country. */
struct ContactEntry {
    QString text;
    bool notify = false;
    QString country = QStringLiteral("be");
    int uid = 0; // constant for the row's life, so a listener can follow a row that moves
};

/**
 * The e-mail or phone rows of the customer form. The first row is the default address or number;
 * a row's text edits update it in place (no rebuild of the views), moves and removals reset.
 */
class ContactEntriesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the customer form")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1, NotifyRole, CountryRole, UidRole };

    explicit ContactEntriesModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<ContactEntry>& rows() const { return m_rows; }
    [[nodiscard]] const ContactEntry& at(int index) const { return m_rows.at(index); }

    /** Replaces every row (each gets a fresh uid). */
    void reset(QList<ContactEntry> rows);
    /** Appends a row: empty text, notify off, country "be". */
    void append(ContactEntry row = {});
    /** Returns false for an index out of range or an unchanged value. */
    bool setText(int index, const QString& text);
    bool setNotify(int index, bool notify);
    bool setCountry(int index, const QString& country);
    /** Moves the row to the top. */
    void makeDefault(int index);
    /** Removes the row, or empties it when it is the only one. */
    void removeOrClear(int index);
    /** The index of the row with this uid, or -1. */
    [[nodiscard]] int indexOfUid(int uid) const;
    /** The trimmed non-empty texts, in row order. */
    [[nodiscard]] QStringList filledTexts() const;

Q_SIGNALS:
    void countChanged();
    /** A row's text changed (by the user or by the form). */
    void textChanged(int uid);

private:
    QList<ContactEntry> m_rows;
    int m_nextUid = 1;
};
