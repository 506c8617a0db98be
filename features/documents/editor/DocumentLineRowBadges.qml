import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The badges under a product line's title: its product reference, its accounting code and whether it
// is hidden on the PDF.
Flow {
    id: root

    property LineDraft line: null
    readonly property string code: line ? line.accountingCode.trim() : ""
    readonly property bool any: line !== null && (line.productReference.length > 0 || code.length > 0 || line.hideOnPdf)

    objectName: "lineBadges"
    visible: any
    spacing: 4

    ZvBadge {
        objectName: "lineBadgeReference"
        visible: root.line !== null && root.line.productReference.length > 0
        size: ZvBadgeSize.Sm
        variant: ZvBadgeVariant.Neutral
        text: root.line ? ZvTr.fill(qsTr("Réf. {productReference}"), { productReference: root.line.productReference }) : ""
    }
    ZvBadge {
        objectName: "lineBadgeAccounting"
        visible: root.code.length > 0
        size: ZvBadgeSize.Sm
        textColor: "#FF047857"
        backgroundColor: ZvTheme.isDark ? "#2610B981" : "#FFECFDF5"
        text: "PCMN " + root.code
    }
    ZvBadge {
        objectName: "lineBadgeHidden"
        visible: root.line !== null && root.line.hideOnPdf
        size: ZvBadgeSize.Sm
        textColor: "#FFB45309"
        backgroundColor: ZvTheme.isDark ? "#26F59E0B" : "#FFFFFBEB"
        text: qsTr("Masqué sur le PDF")
    }
}
