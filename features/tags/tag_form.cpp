/*
 * Runs the form that creates or edits a tag, from opening its modal to saving through the tags
 * repository. The launcher awaits showTagFormModal and turns its answer into saved or cancelled.
 * Inside the modal the form state fills its fields once the context is ready, checks them on
 * submit and emits saved after a successful request. Throughout, a present tag means editing and
 * an absent one means creating.
 */
#include "features/tags/tag_form.h"

#include "app/demo/demo_controller.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<Tag>> showTagFormModal(QPointer<PageContext> context, std::optional<Tag> tag, std::optional<QString> initialName, bool focusName)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Tags/TagForm.qml"_s);
    options.icon = u"fa-solid fa-tag"_s;
    options.title = tag ? u"Modifier le tag"_s : u"Créer un tag"_s;
    options.subtitle = tag ? u"Modifiez les informations du tag"_s : u"Ajoutez un nouveau tag pour organiser vos éléments"_s;
    options.properties = {
        { u"tag"_s, tag ? QVariant::fromValue(*tag) : QVariant() },
        { u"initialName"_s, initialName.value_or(QString()) },
        { u"focusName"_s, focusName },
    };
    const QVariant answer = co_await context->modal(options);
    // Only a Tag counts as a save. A modal closed with any other answer, an invalid QVariant
    // included, returns nothing, which the launcher reports as cancelled.
    if (answer.metaType() != QMetaType::fromType<Tag>())
        co_return std::nullopt;
    co_return answer.value<Tag>();
}

// ---- the tour handle ----

TagFormDemoHandle::TagFormDemoHandle(TagFormState& form)
    : QObject(&form)
    , m_form(&form)
{
}

void TagFormDemoHandle::close()
{
    if (m_form)
        Q_EMIT m_form->closeRequested();
}

// ---- the form ----

TagFormState::TagFormState(QObject* parent)
    : PageState(parent)
{
    connect(this, &PageState::actingChanged, this, &TagFormState::savingChanged);
}

TagFormState::~TagFormState()
{
    // The handle is a child of this form and is deleted by the QObject base after this body, so
    // the registration is dropped while the handle still exists.
    m_registration.clear();
}

void TagFormState::contextReady()
{
    // The repository must be set before start(), which reads its cached tags to propose a colour.
    followRepository(&repositories()->tags);
    start();
}

void TagFormState::followRepository(TagsRepository* repository)
{
    if (m_repository == repository)
        return;
    // The previous connection goes first, so that after a change of repository only the new one
    // can trigger availableChanged.
    disconnect(m_availability);
    m_repository = repository;
    if (repository)
        m_availability = connect(repository, &TagsRepository::availabilityChanged, this, &TagFormState::availableChanged);
    Q_EMIT availableChanged();
}

QObject* TagFormState::demo() const
{
    return m_demo.data();
}

void TagFormState::setDemo(QObject* demo)
{
    // An object that is not a DemoController casts to null and is treated like no controller.
    auto* controller = qobject_cast<DemoController*>(demo);
    if (controller == m_demo)
        return;
    m_demo = controller;
    reregister();
    Q_EMIT inputsChanged();
}

QVariant TagFormState::tagValue() const
{
    return m_tag ? QVariant::fromValue(*m_tag) : QVariant();
}

void TagFormState::setTagValue(const QVariant& tag)
{
    setTag(tagFromVariant(tag));
}

void TagFormState::setTag(std::optional<Tag> tag)
{
    m_tag = std::move(tag);
    Q_EMIT inputsChanged();
}

void TagFormState::setInitialName(const QString& name)
{
    if (m_initialName == name)
        return;
    m_initialName = name;
    Q_EMIT inputsChanged();
}

void TagFormState::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    Q_EMIT previewChanged();
}

void TagFormState::setDescription(const QString& description)
{
    if (m_description == description)
        return;
    m_description = description;
    Q_EMIT descriptionChanged();
}

void TagFormState::setColor(const QString& color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    Q_EMIT previewChanged();
}

void TagFormState::setNameError(const QString& error)
{
    if (m_nameError == error)
        return;
    m_nameError = error;
    Q_EMIT nameErrorChanged();
}

bool TagFormState::available() const
{
    return m_repository && m_repository->apiAvailable();
}

QString TagFormState::colorName() const
{
    return tagColorOf(m_color).label;
}

QVariant TagFormState::preview() const
{
    Tag tag;
    tag.id = 0;
    const QString trimmed = m_name.trimmed();
    // A blank name shows a placeholder, so the previewed tag always has a text.
    tag.name = trimmed.isEmpty() ? zvTr(u"Nouveau tag"_s) : trimmed;
    tag.color = m_color;
    return QVariant::fromValue(tag);
}

TagFormDemoHandle* TagFormState::demoHandle()
{
    // Created on first request and owned by the form through its QObject parent; later calls
    // return the same handle.
    if (!m_demoHandle)
        m_demoHandle = new TagFormDemoHandle(*this);
    return m_demoHandle;
}

void TagFormState::componentComplete()
{
    PageState::componentComplete();
    m_complete = true;
    reregister();
}

void TagFormState::reregister()
{
    // Called both when the controller changes and when the component completes, since either may
    // come first; each call passes on the current controller and completion flag.
    m_registration.update(demoHandle(), m_demo, m_complete);
}

void TagFormState::start()
{
    // The fields are filled a single time, so a repeated contextReady cannot overwrite what the
    // user has typed since.
    if (m_started)
        return;
    m_started = true;
    if (m_tag) {
        setName(m_tag->name);
        setDescription(m_tag->description.value_or(QString()));
        setColor(m_tag->color);
    } else {
        setName(m_initialName);
        setDescription(QString());
        // While no tag list is cached, an empty one is used and the proposal is simply the first
        // palette colour.
        const QList<Tag> cached = m_repository && m_repository->allTags() ? *m_repository->allTags() : QList<Tag>();
        setColor(nextTagColor(cached));
    }
}

// Expects a name already trimmed and returns the first rule it breaks, or nothing when it may be
// sent. A name of exactly maxNameLength passes. Uniqueness ignores case and is checked against the
// cached tags, so that step is skipped until a list is loaded.
std::optional<QString> TagFormState::validationError(const QString& trimmed) const
{
    if (trimmed.isEmpty())
        return zvTr(u"Le nom est obligatoire."_s);
    if (trimmed.size() > maxNameLength)
        return zvTr(u"Le nom ne peut pas dépasser 100 caractères."_s);
    if (m_repository && m_repository->allTags()) {
        const QString needle = trimmed.toLower();
        for (const Tag& other : *m_repository->allTags()) {
            // The edited tag does not count as its own duplicate: "Urgent" can be saved unchanged
            // or renamed to "urgent".
            if (m_tag && other.id == m_tag->id)
                continue;
            if (other.name.toLower() == needle)
                return zvTr(u"Chaque tag doit avoir un nom unique"_s);
        }
    }
    return std::nullopt;
}

void TagFormState::submit()
{
    // Stops a second submit from sending the tag twice, during the request as well as while the
    // modal closes after a save.
    if (saving())
        return;
    doSubmit();
}

QCoro::Task<> TagFormState::doSubmit()
{
    // The name is checked before availability, so an invalid name is reported under the field even
    // when the tags API is absent.
    const QString name = m_name.trimmed();
    if (const std::optional<QString> error = validationError(name)) {
        setNameError(*error);
        co_return;
    }
    if (!available()) {
        toast(zvTr(u"Disponible prochainement"_s), ZvToasts::Info);
        co_return;
    }
    // Removes the message of an earlier attempt before the request starts; a new failure sets its
    // own.
    setNameError(QString());
    const QString description = m_description.trimmed();
    const std::optional<QString> sentDescription = description.isEmpty() ? std::nullopt : std::optional<QString>(description);
    // The request works on copies taken before the first suspension. Edits made to the fields
    // while it runs change neither what is sent nor the choice between update and create, which
    // the success text shares.
    const std::optional<Tag> edited = m_tag;
    QPointer<TagsRepository> repository = m_repository;
    const QString color = m_color;
    // A failure says why under the name.
    const std::optional<Tag> answer = co_await act(
        [repository, edited, name, color, sentDescription]() -> QCoro::Task<Tag> {
            co_return edited ? co_await repository->update(edited->id, name, color, sentDescription)
                             : co_await repository->create(name, color, sentDescription);
        },
        QString(),
        { .name = u"save"_s,
            .success = edited ? zvTr(u"Tag mis à jour avec succès"_s) : zvTr(u"Tag créé avec succès"_s),
            .how = PageContext::Report::Quiet,
            .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
                // Rethrowing the stored exception lets the catch clauses choose the message by
                // type. The specific types stand before std::exception, which would otherwise
                // catch those derived from it. Anything else leaves the name error as it is.
                try {
                    std::rethrow_exception(failure);
                } catch (const ApiException&) {
                    if (message) // a 401 ends the session and says nothing
                        setNameError(*message);
                } catch (const TagsUnavailableException& error) {
                    setNameError(error.message());
                } catch (const ApiTransportError&) {
                    setNameError(zvTr(u"Connexion impossible. Vérifiez votre réseau."_s));
                } catch (const std::exception& error) {
                    setNameError(QString::fromUtf8(error.what()));
                } catch (...) {
                }
            } });
    // Without an answer nothing is emitted, so the form keeps its values and can be submitted
    // again.
    if (!answer)
        co_return;
    // Saved: the form stays saving while its modal closes.
    m_saved = true;
    // Emitted by hand because m_saved is not part of the base's acting state, whose changes the
    // constructor forwards.
    Q_EMIT savingChanged();
    Q_EMIT saved(QVariant::fromValue(*answer));
}

// ---- the launcher ----

void TagFormLauncher::show(const QVariant& tag, const QString& initialName, bool focusName)
{
    // One form at a time: a call made while a modal is open is dropped without any signal.
    if (m_open)
        return;
    run(tagFromVariant(tag), initialName.isEmpty() ? std::nullopt : std::optional<QString>(initialName), focusName);
}

QCoro::Task<> TagFormLauncher::run(std::optional<Tag> tag, std::optional<QString> initialName, bool focusName)
{
    // The launcher may be destroyed while the modal is open, so its members are touched after the
    // await only if this pointer still holds.
    QPointer<TagFormLauncher> self(this);
    m_open = true;
    Q_EMIT openChanged();
    const std::optional<Tag> saved = co_await showTagFormModal(context(), std::move(tag), std::move(initialName), focusName);
    if (!self)
        co_return;
    // Cleared before the outcome is signalled, so a handler of saved or cancelled can call show()
    // again at once.
    m_open = false;
    Q_EMIT openChanged();
    if (saved)
        Q_EMIT this->saved(QVariant::fromValue(*saved));
    else
        Q_EMIT cancelled();
}

#include "moc_tag_form.cpp"
