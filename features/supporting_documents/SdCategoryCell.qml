import QtQuick
import Orvantis.Ui
import Orvantis.SupportingDocuments

// A document's category badge in its tone, then its purchase category (when it has one) with the tag icon.
Flow {
    id: root

    property var document: ({})

    objectName: "sdCategoryCell"
    spacing: 4

    SdBadge {
        objectName: "sdCategoryBadge"
        label: root.document.categoryLabel || ""
        tone: SdKit.categoryTone(root.document.category || "")
    }
    SdBadge {
        objectName: "sdPurchaseBadge"
        visible: (root.document.purchaseCategoryName || "").length > 0
        label: root.document.purchaseCategoryName || ""
        tone: SdKit.purchaseTone()
        icon: ZvIcons.solid(0xF02B)
        tooltip: qsTr("Catégorie de dépense")
    }
}
