import QtQuick
import Orvantis.Ui

// Icons of both fonts, icon boxes, country flags, the count-up and the two dot loaders.
Rectangle {
    id: page
    implicitHeight: column.implicitHeight + 48
    color: ZvTheme.pageBg

    Column {
        id: column
        x: 24
        y: 24
        width: page.width - 48
        spacing: 18

        Flow {
            width: column.width
            spacing: 14
            Repeater {
                model: ["fa-solid fa-house", "fa-regular fa-bell", "fa-solid fa-building-columns", "ri-bank-line", "fa-solid fa-truck",
                        "fa-regular fa-calendar-days", "fa-solid fa-cart-shopping", "fa-brands fa-apple", "fa-solid fa-android",
                        "fa-solid fa-magnifying-glass", "fa-regular fa-circle-check", "fa-solid fa-triangle-exclamation",
                        "close", "add", "event_available_outlined", "visibility_outlined", "calendar_month_outlined", "", "fa-solid fa-unknown"]
                Rectangle {
                    required property string modelData
                    width: 28; height: 28
                    color: "transparent"
                    border.color: ZvTheme.border
                    ZvIcon { anchors.centerIn: parent; icon: parent.modelData; size: 20 }
                }
            }
        }
        Flow {
            width: column.width
            spacing: 14
            ZvIconBox { icon: "fa-solid fa-users"; size: 40 }
            ZvIconBox { icon: "fa-solid fa-file-invoice"; size: 40; gradient: ZvGradients.linear(["#FF6366F1", "#FF8B5CF6"], [], Qt.point(-1, -1), Qt.point(1, 1)) }
            ZvIconBox { icon: "fa-solid fa-check"; size: 36; circle: true; backgroundColor: "#FFECFDF5"; iconColor: "#FF047857" }
            ZvIconBox { icon: "fa-regular fa-envelope"; size: 56; radius: 14; borderColor: ZvTheme.border; borderWidth: 1; backgroundColor: ZvTheme.surface }
            ZvIconBox { icon: "inbox"; size: 80; iconSize: 32; radius: 20 }
        }
        Flow {
            width: column.width
            spacing: 10
            Repeater {
                model: ["BE", " fr ", "NL", "de", "EN", "lu", "it", "es", "us", "zz", ""]
                Row {
                    required property string modelData
                    spacing: 4
                    ZvCountryFlag { anchors.verticalCenter: parent.verticalCenter; code: parent.modelData }
                    ZvLabel { text: parent.modelData.trim().length ? parent.modelData.trim() : "(vide)"; textStyle: ZvText.xs(ZvTheme.textMuted) }
                }
            }
        }
        Row {
            spacing: 28
            ZvCountUp { value: 1234.5; duration: 1; format: (v) => v.toFixed(2).replace(".", ",") + " €"; textStyle: ZvText.xl(ZvTheme.textPrimary) }
            ZvDotsLoader { anchors.verticalCenter: parent.verticalCenter }
            DotsLoader { anchors.verticalCenter: parent.verticalCenter; dotSize: 12; spacing: 7 }
            DotsLoader { anchors.verticalCenter: parent.verticalCenter; dotSize: 6; spacing: 3 }
        }
    }
}
