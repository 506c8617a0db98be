#pragma once

#include "app/demo/page_demo_handle.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DemoController;
class DocumentsListPageState;

/**
 * What the documents tours drive on the documents list, registered under "documents.list" while the list is shown.
 * The list page creates it next to its state; it registers itself with the demo controller once both are set and
 * unregisters when it goes (or when either changes).
 */
class DocumentsListDemoHandle : public PageDemoHandle {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DocumentsListPageState* pageState READ pageState WRITE setPageState NOTIFY inputsChanged)
public:
    static constexpr QLatin1StringView handleId { "documents.list" };

    explicit DocumentsListDemoHandle(QObject* parent = nullptr)
        : PageDemoHandle(handleId, parent)
    {
    }

    // Out of line: QPointer needs the complete type, which this header only forward-declares.
    [[nodiscard]] DocumentsListPageState* pageState() const;
    void setPageState(DocumentsListPageState* state);

    /** Selects the first n rows of the page shown (trashed rows in the trash view); the number selected, 0 without a list. */
    int selectFirst(int n);
    void clearSelection();
    /** Shows the trash view or leaves it; nothing when it is already the wanted view. */
    void setTrashShown(bool shown);
    [[nodiscard]] int selectedCount() const;
    [[nodiscard]] bool trashShown() const;

protected:
    [[nodiscard]] bool ready() const override;

private:
    QPointer<DocumentsListPageState> m_pageState;
};
