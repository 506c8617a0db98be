#pragma once

#include "app/demo/demo_handle_registration.h"
#include "app/pages/page_state.h"
#include "data/models/tag.h"

#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class DemoController;
class TagFormState;
#include "data/repositories/tags_repository.h"

/**
 * Opens the tag form in a modal (a bottom sheet on phone widths): creating a tag (prefilled with `initialName` when
 * given) or editing `tag`. Answers the saved tag as the backend returned it, or nothing when the form was closed
 * without saving, or without a context, through which it opens. `focusName` false leaves the keyboard focus off the name
 * field (the tour opens it so).
 */
QCoro::Task<std::optional<Tag>> showTagFormModal(
    QPointer<PageContext> context, std::optional<Tag> tag = std::nullopt, std::optional<QString> initialName = std::nullopt, bool focusName = true);

/** What the tags tour drives on an open tag form, registered under "tags.form" while the form is shown. */
class TagFormDemoHandle : public QObject {
    Q_OBJECT

public:
    static constexpr QLatin1StringView handleId { "tags.form" };

    explicit TagFormDemoHandle(TagFormState& form);

    /** Closes the form without a result. */
    Q_INVOKABLE void close();

private:
    QPointer<TagFormState> m_form;
};

/**
 * The tag form: name, colour and description of a new or an edited tag, a preview chip, and the save through the tags
 * repository. The name is checked (required, at most 100 characters, unique among the cached tags ignoring case)
 * before anything is sent; a refusal of the backend shows its message under the name; a 401 expires the session.
 */
class TagFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The demo controller (AppServices.demo); none: no tour handle. */
    Q_PROPERTY(QObject* demo READ demo WRITE setDemo NOTIFY inputsChanged)
    /** The tag to edit (a Tag value or a tag object); none to create one. */
    Q_PROPERTY(QVariant tag READ tagValue WRITE setTagValue NOTIFY inputsChanged)
    Q_PROPERTY(QString initialName READ initialName WRITE setInitialName NOTIFY inputsChanged)

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)
    /** Empty while there is none. */
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    /** The tags API is known to exist: saving is possible. */
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    /** The French name of the palette entry of the colour ("Bleu"). */
    Q_PROPERTY(QString colorName READ colorName NOTIFY colorChanged)
    /** The tag as it will look: the trimmed name or "Nouveau tag", the colour. */
    Q_PROPERTY(QVariant preview READ preview NOTIFY previewChanged)
    /** How many records carry the edited tag (0 when creating). */
    Q_PROPERTY(qint64 usageCount READ usageCount NOTIFY inputsChanged)

public:
    static constexpr int maxNameLength = 100;
    static constexpr int maxDescriptionLength = 255;

    explicit TagFormState(QObject* parent = nullptr);
    ~TagFormState() override;

    [[nodiscard]] QObject* demo() const;
    void setDemo(QObject* demo);
    [[nodiscard]] QVariant tagValue() const;
    void setTagValue(const QVariant& tag);
    void setTag(std::optional<Tag> tag);
    [[nodiscard]] QString initialName() const { return m_initialName; }
    void setInitialName(const QString& name);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& description);
    [[nodiscard]] QString color() const { return m_color; }
    void setColor(const QString& color);
    [[nodiscard]] QString nameError() const { return m_nameError; }
    /** The tag is being saved, or saved and the form closing. */
    [[nodiscard]] bool saving() const { return m_saved || isActing(QStringLiteral("save")); }
    [[nodiscard]] bool editing() const { return m_tag.has_value(); }
    [[nodiscard]] bool available() const;
    [[nodiscard]] QString colorName() const;
    [[nodiscard]] QVariant preview() const;
    [[nodiscard]] qint64 usageCount() const { return m_tag ? m_tag->totalCount() : 0; }
    [[nodiscard]] TagFormDemoHandle* demoHandle();

    /** Checks the name, then creates or updates the tag; ends with `saved`, or with the error under the name. */
    Q_INVOKABLE void submit();
    QCoro::Task<> doSubmit();

    /** Registers the tours' handle once complete (the fields are filled in contextReady). */
    void componentComplete() override;

Q_SIGNALS:
    void inputsChanged();
    void nameChanged();
    void descriptionChanged();
    void colorChanged();
    void nameErrorChanged();
    void savingChanged();
    void availableChanged();
    void previewChanged();
    /** The backend saved the tag (a Tag value): the form closes with it. */
    void saved(const QVariant& tag);
    /** The tour asked to close the form without a result. */
    void closeRequested();

protected:
    /** Follows the context's tags, then fills the fields (once). */
    void contextReady() override;

private:
    /** Fills the fields from the tag or the initial name (the colour of a new tag: the first one the cached tags leave free). Once. */
    void start();
    void setNameError(const QString& error);
    void followRepository(TagsRepository* repository);
    void reregister();
    [[nodiscard]] std::optional<QString> validationError(const QString& trimmed) const;

    QPointer<TagsRepository> m_repository;
    QMetaObject::Connection m_availability;
    QPointer<DemoController> m_demo;
    std::optional<Tag> m_tag;
    QString m_initialName;
    QString m_name;
    QString m_description;
    QString m_color;
    QString m_nameError;
    bool m_saved = false;
    bool m_started = false;
    bool m_complete = false;
    TagFormDemoHandle* m_demoHandle = nullptr;
    DemoHandleRegistration m_registration { TagFormDemoHandle::handleId };
};

/** Opens the tag form from QML, through its context, and tells what came of it. */
class TagFormLauncher : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    using PageState::PageState;

    [[nodiscard]] bool isOpen() const { return m_open; }
    /** `tag` a Tag value or object to edit, or null to create (prefilled with initialName). Ignored while open. */
    Q_INVOKABLE void show(const QVariant& tag = QVariant(), const QString& initialName = QString(), bool focusName = true);

Q_SIGNALS:
    void openChanged();
    /** The form saved this tag (a Tag value). */
    void saved(const QVariant& tag);
    /** The form closed without saving. */
    void cancelled();

private:
    QCoro::Task<> run(std::optional<Tag> tag, std::optional<QString> initialName, bool focusName);

    bool m_open = false;
};
