import QtQuick
import Orvantis.Ui

// An action the web front end performs: drawn dimmed, it still raises clicked, for the page to show the web-only
// notice.
ZvButton {
    id: root

    property bool secondary: false

    objectName: "communityWebOnlyButton"
    opacity: 0.55
    size: ZvButtonSize.Sm
    variant: root.secondary ? ZvButtonVariant.Secondary : ZvButtonVariant.Primary
    gradient: root.secondary ? null : ZvGradients.horizontal(["#FF4F46E5", "#FF7C3AED"])
    tooltip: qsTr("Disponible uniquement sur la version web")
}
