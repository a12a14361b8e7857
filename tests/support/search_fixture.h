#pragma once
// A small table of cuts for the search and filter tests: codes that sort
// differently as text and as numbers, accents, a quote, nulls and dates.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include "platform/connection.h"
#include "support/test_database.h"

namespace pp::test {

inline void createCortes(const TestDb& db) {
    db.admin()->execScript(QStringLiteral(R"SQL(
CREATE TABLE norda_pcp.teste_corte (
  codigo    integer PRIMARY KEY,
  descricao varchar(40),
  valor     numeric(10,2),
  data      date
);
GRANT SELECT ON norda_pcp.teste_corte TO norda_user;
INSERT INTO norda_pcp.teste_corte VALUES
  (1,   'Alcatra',          10.50, DATE '2026-03-15'),
  (5,   'Picanha',          9.00,  DATE '2026-03-01'),
  (10,  'Fraldinha',        NULL,  DATE '2026-04-02'),
  (12,  'Coração d''boi',   2.25,  NULL),
  (49,  'alcatra miúda',    100.00, DATE '2026-03-15'),
  (100, 'Contra-filé',      55.10, DATE '2025-12-31');
)SQL"));
}

inline const QString kCortesSql = QStringLiteral("select codigo, descricao, valor, data from norda_pcp.teste_corte");

// One database with the cuts for a whole suite, the planner's session on it
// and the Portuguese separators for every case.
class CortesSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = new TestDb;
        createCortes(*db_);
        conn_ = db_->connect();
    }
    static void TearDownTestSuite() {
        conn_.reset();
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    void TearDown() override { QLocale::setDefault(saved_); }

    static inline TestDb* db_ = nullptr;
    static inline db::ConnectionPtr conn_;
    QLocale saved_;
};

}  // namespace pp::test
