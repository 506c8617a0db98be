import QtQuick

// The company step with its name and e-mail filled in.
QuizShot {
    target: "company"
    answers: ({ companyName: "Atelier Dubois", companyEmail: "contact@atelier-dubois.be" })
}
