import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// A document's category badge in its tone, then its purchase category (when it has one) with the tag icon.
Flow {
    id: root

    property var document: ({})

    objectName: "sdCategoryCell"
    spacing: 4

    ToneBadge {
        objectName: "sdCategoryBadge"
        label: root.document.categoryLabel || ""
        tone: SupportingDocumentLooks.categoryTone(root.document.category || "")
    }
    ToneBadge {
        objectName: "sdPurchaseBadge"
        visible: (root.document.purchaseCategoryName || "").length > 0
        label: root.document.purchaseCategoryName || ""
        tone: SupportingDocumentLooks.purchaseTone()
        icon: ZvIcons.solid(0xF02B)
        tooltip: qsTr("Catégorie de dépense")
    }
}
