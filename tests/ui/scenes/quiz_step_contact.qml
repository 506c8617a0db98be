import QtQuick

// The contact step, partly filled.
QuizShot {
    target: "contact"
    answers: ({ firstName: "Camille", lastName: "Dubois", contactEmail: "camille@exemple.be", password: "secret12" })
}
