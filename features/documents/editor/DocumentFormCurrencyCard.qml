import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// "Devise du document": the currency of a document under review, the exchange rate of its date as
// the backend gives it, and the conversion of its amounts to euros (or back). Placed in the editor
// (`page`), it reviews the editor's document and, after a conversion, tells the page and reloads
// the editor; `applied` is raised either way.
ZvCard {
    id: card

    property Item page: null
    property var documentId: page && page.controller ? page.controller.documentId : 0
    readonly property alias fxState: fx
    readonly property var data: fx.data

    signal applied()

    objectName: "documentFormCurrencyCard"
    title: qsTr("Devise du document")
    icon: "fa-solid fa-coins"

    DocumentFxCardState {
        id: fx
        objectName: "documentFxState"
        context: AppServices.pageContext
        documentId: card.documentId
        onApplied: {
            card.applied();
            if (card.page)
                card.page.cardChanged(true);
        }
    }

    ZvSkeletonLines {
        objectName: "fxSkeleton"
        visible: fx.loading
        width: parent.width
        lines: 2
    }

    Column {
        visible: !fx.loading
        width: parent.width
        spacing: 12

        Flow {
            width: parent.width
            spacing: 12
            ZvSelect {
                objectName: "fxCurrencySelect"
                width: 200
                label: qsTr("Devise")
                searchable: true
                items: card.data.currencyItems
                value: fx.selectedCode === undefined ? null : fx.selectedCode
                onChanged: (value) => { if (value !== null) fx.preview(value) }
            }
            ZvLabel {
                objectName: "fxRateText"
                // Beside the select (level with its box) when it fits, else under it.
                readonly property bool beside: parent.width - 212 >= implicitWidth
                width: beside ? implicitWidth : parent.width
                height: beside ? 66 : implicitHeight
                verticalAlignment: Text.AlignBottom
                bottomPadding: beside ? 12 : 0
                wrapMode: Text.Wrap
                text: card.data.rateText
                textStyle: ZvText.sm(ZvTheme.textSecondary)
            }
        }

        ZvButton {
            objectName: "fxDetectedButton"
            visible: card.data.offersDetected
            variant: ZvButtonVariant.Ghost
            size: ZvButtonSize.Sm
            icon: "fa-solid fa-magnifying-glass"
            label: card.data.detectedLabel
            enabled: !fx.busy
            onClicked: fx.preview(card.data.detectedCode)
        }

        ZvLabel {
            objectName: "fxOriginalTotal"
            visible: text.length > 0
            text: card.data.originalTotalText
            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
        }

        ZvButton {
            objectName: "fxApplyButton"
            size: ZvButtonSize.Sm
            icon: "fa-solid fa-rotate"
            label: card.data.applyLabel
            loading: fx.busy
            enabled: card.data.canApply
            onClicked: fx.apply()
        }
    }
}
