import QtQuick
import Orvantis.Ui

// The main call to action of a community screen: a primary button on the indigo to violet gradient.
ZvButton {
    variant: ZvButtonVariant.Primary
    gradient: ZvGradients.horizontal(["#FF4F46E5", "#FF7C3AED"])
}
