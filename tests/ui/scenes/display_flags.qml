import QtQuick
import Orvantis.Ui

// Every country flag of the assets at 40 wide, with its code; then a few codes at the sizes pages use.
Rectangle {
    id: root
    // Computed, not measured: the grid lays itself out only after the window has taken its size.
    readonly property int columns: Math.max(1, Math.floor((width - 48 + 8) / 48))
    implicitHeight: 24 + Math.ceil(codes.length / columns) * 52 + 16 + 60 + 24
    color: ZvTheme.pageBg

    readonly property var codes: [
        "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az",
        "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs",
        "bt", "bv", "bw", "by", "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn",
        "co", "cr", "cu", "cv", "cw", "cx", "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee",
        "eg", "eh", "en", "er", "es", "et", "fi", "fj", "fk", "fm", "fo", "fr", "ga", "gb", "gb-eng", "gb-nir",
        "gb-sct", "gb-wls", "gd", "ge", "gf", "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs", "gt",
        "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq",
        "ir", "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw",
        "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md",
        "me", "mf", "mg", "mh", "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv",
        "mw", "mx", "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz",
        "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa",
        "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl",
        "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tf", "tg", "th", "tj",
        "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy", "uz",
        "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "xk", "ye", "yt", "za", "zm", "zw"
    ]

    Column {
        id: column
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        Grid {
            columns: root.columns
            columnSpacing: 8
            rowSpacing: 0
            Repeater {
                model: root.codes
                Column {
                    width: 40
                    height: 52
                    spacing: 2
                    ZvFlag { code: modelData; width: 40 }
                    ZvLabel { text: modelData; textStyle: ZvText.tiny(ZvTheme.textMuted) }
                }
            }
        }

        Row {
            spacing: 12
            ZvFlag { code: " EN"; width: 20 }
            ZvFlag { code: "be"; width: 20 }
            ZvFlag { code: "uk"; width: 28; radius: 6 }
            ZvFlag { code: "el"; width: 28 }
            ZvFlag { code: "zz"; width: 28 }
            ZvFlag { code: "nl"; width: 60; height: 60; radius: 30 }
            ZvFlag { code: "xyz"; width: 60 }
        }
    }
}
