import QtQuick
import QtQml
import Orvantis.Ui
import Orvantis.Vat

// The filters of the VAT periods, over the loaded periods only: the status chips, the year menu (the years of the
// periods' start dates, newest first) and "Réinitialiser". On a phone the chips scroll on their own line.
ZvCard {
    id: root

    property VatDeclarationsPageState pageState: null
    property bool mobile: false
    readonly property int year: pageState ? pageState.yearFilter : 0

    objectName: "vatFilters"
    padding: 16

    function openYearMenu(anchor) {
        const list = [allYears];
        for (let i = 0; i < yearItems.count; ++i)
            list.push(yearItems.objectAt(i));
        return ZvOverlays.menu(anchor, list, { "width": 192 });
    }

    readonly property ZvMenuItem allYearsEntry: ZvMenuItem {
        id: allYears
        label: qsTr("Toutes")
        icon: ZvIcons.regular(0xF133)
        selected: root.year === 0
        onTriggered: root.pageState.setYearFilter(0)
    }
    readonly property Instantiator yearEntries: Instantiator {
        id: yearItems
        model: root.pageState ? root.pageState.years : []
        delegate: ZvMenuItem {
            required property var modelData
            label: String(modelData)
            icon: ZvIcons.solid(0xF783)
            selected: root.year === modelData
            onTriggered: root.pageState.setYearFilter(modelData)
        }
    }

    Component {
        id: chipsComponent
        ZvChipGroup {
            objectName: "vatStatusChips"
            segmented: false
            options: [
                { value: "all", label: qsTr("Toutes"), icon: ZvIcons.solid(0xF009) },
                { value: "pending", label: qsTr("Non soumises"), icon: ZvIcons.regular(0xF017) },
                { value: "submitted", label: qsTr("Soumises"), icon: ZvIcons.regular(0xF1D8) },
                { value: "paid", label: qsTr("Payées"), icon: ZvIcons.regular(0xF058) }
            ]
            selected: root.pageState ? root.pageState.statusFilter : "all"
            onChanged: (value) => root.pageState.setStatusFilter(value)
        }
    }

    Item {
        width: parent.width
        implicitHeight: root.mobile ? mobileColumn.implicitHeight : wideRow.implicitHeight
        height: implicitHeight

        Column {
            id: mobileColumn
            visible: root.mobile
            width: parent.width
            spacing: 8
            Flickable {
                width: parent.width
                height: mobileChips.item ? mobileChips.item.implicitHeight : 0
                contentWidth: mobileChips.item ? mobileChips.item.implicitWidth : 0
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Loader { id: mobileChips; active: root.mobile; sourceComponent: chipsComponent }
            }
            Loader { active: root.mobile; sourceComponent: yearAndReset }
        }

        Flow {
            id: wideRow
            visible: !root.mobile
            width: parent.width
            spacing: 16
            Loader { id: wideChips; active: !root.mobile; sourceComponent: chipsComponent }
            Item {
                // Pushes the year menu and the reset button to the row's end while they fit beside the chips.
                width: Math.max(0, wideRow.width - wideChips.width - wideControls.width - 2 * wideRow.spacing)
                height: 1
                visible: width > 0
            }
            Loader { id: wideControls; active: !root.mobile; sourceComponent: yearAndReset }
        }
    }

    Component {
        id: yearAndReset
        Row {
            spacing: root.mobile ? 8 : 12
            ZvButton {
                id: yearButton
                objectName: "vatYearMenu"
                variant: ZvButtonVariant.Secondary
                size: ZvButtonSize.Sm
                icon: ZvIcons.regular(0xF133)
                trailingIcon: ZvIcons.solid(0xF078)
                label: root.year > 0 ? String(root.year) : qsTr("Toutes")
                onClicked: root.openYearMenu(yearButton)
            }
            ZvButton {
                objectName: "vatResetFilters"
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF021)
                label: qsTr("Réinitialiser")
                onClicked: root.pageState.resetFilters()
            }
        }
    }
}
