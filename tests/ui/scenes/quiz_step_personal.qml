import QtQuick

// The personal step with a first name typed.
QuizShot {
    target: "personal"
    answers: ({ firstName: "Camille" })
}
