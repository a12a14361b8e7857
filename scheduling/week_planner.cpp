#include "scheduling/week_planner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "core/dataset.h"
#include "framework/exception_guard.h"
#include "core/field.h"

namespace pp {

namespace {

QString nomeDia(const QDate& d) {
    static const char* const nomes[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    return QCoreApplication::translate("pp::TWeekPlanner", nomes[d.dayOfWeek() - 1]);
}

QDate diaDoValor(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

}  // namespace

TWeekPlanner::TWeekPlanner(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("DBPlanner2"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(false);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    const QDate hoje = QDate::currentDate();
    setGrade(hoje, hoje);
}

TWeekPlanner::~TWeekPlanner() = default;

void TWeekPlanner::setDataset(Dataset* dataset) {
    if (dataset_) disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset_) {
        // Any change of the rows only marks the layout; it is rebuilt once,
        // before the next paint.
        connect(dataset_, &Dataset::resetDone, this, &TWeekPlanner::sujaLayout);
        // A reload or a removed row leaves no card selected.
        connect(dataset_, &Dataset::resetDone, this, [this] { linhaSelecionada_ = -1; });
        connect(dataset_, &Dataset::rowRemoved, this, [this] { linhaSelecionada_ = -1; });
        connect(dataset_, &Dataset::rowInserted, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::rowRemoved, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::rowChanged, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::currentRowChanged, viewport(), qOverload<>(&QWidget::update));
    }
    sujaLayout();
}

void TWeekPlanner::setCampos(const QString& data, const QString& posicao, const QString& texto) {
    campoData_ = data;
    campoPosicao_ = posicao;
    campoTexto_ = texto;
    sujaLayout();
}

void TWeekPlanner::setAtivo(bool ativo) {
    if (ativo_ == ativo) return;
    ativo_ = ativo;
    sujaLayout();
}

void TWeekPlanner::setGrade(const QDate& de, const QDate& ate) {
    const QDate inicio = de.addDays(1 - de.dayOfWeek());
    const QDate fim = ate.addDays(7 - ate.dayOfWeek());
    primeiroDia_ = inicio;
    dias_ = static_cast<int>(inicio.daysTo(fim)) + 1;
    ajustaBarras();
    sujaLayout();
}

int TWeekPlanner::colunaDoDia(const QDate& dia) const {
    if (!dia.isValid() || !primeiroDia_.isValid()) return -1;
    const qint64 c = primeiroDia_.daysTo(dia);
    return c >= 0 && c < dias_ ? static_cast<int>(c) : -1;
}

void TWeekPlanner::setPrimeiraColunaVisivel(int coluna) {
    ajustaBarras();
    horizontalScrollBar()->setValue(coluna);
}

int TWeekPlanner::primeiraColunaVisivel() const { return horizontalScrollBar()->value(); }
int TWeekPlanner::primeiraPosicaoVisivel() const { return verticalScrollBar()->value(); }

int TWeekPlanner::colunasVisiveis() const { return qMax(1, viewport()->width() / LarguraDia); }

int TWeekPlanner::posicoesVisiveis() const { return qMax(1, (viewport()->height() - AlturaCabecalho) / AlturaPosicao); }

void TWeekPlanner::ajustaBarras() {
    const int colunas = colunasVisiveis();
    horizontalScrollBar()->setRange(0, qMax(0, dias_ - colunas));
    horizontalScrollBar()->setPageStep(colunas);
    const int posicoes = posicoesVisiveis();
    verticalScrollBar()->setRange(0, qMax(0, Posicoes - posicoes));
    verticalScrollBar()->setPageStep(posicoes);
}

void TWeekPlanner::sujaLayout() {
    layoutSujo_ = true;
    viewport()->update();
}

void TWeekPlanner::garanteLayout() {
    if (layoutSujo_) atualizaLayout();
}

void TWeekPlanner::atualizaLayout() {
    layoutSujo_ = false;
    cartoes_.clear();
    semLugar_ = 0;
    lugares_.assign(static_cast<size_t>(qMax(0, dias_)) * Posicoes, -1);
    cartaoDaLinha_.clear();
    campoTextoIdx_ = -1;
    if (!ativo_ || !dataset_ || !dataset_->active()) return;
    const Field* data = dataset_->findField(campoData_);
    if (!data) return;
    const Field* posicao = dataset_->findField(campoPosicao_);
    const Field* texto = dataset_->findField(campoTexto_);
    campoTextoIdx_ = texto ? texto->index() : -1;
    const int dataIdx = data->index();
    const int posIdx = posicao ? posicao->index() : -1;
    const int linhas = dataset_->recordCount();
    cartaoDaLinha_.assign(static_cast<size_t>(linhas), -1);
    cartoes_.reserve(static_cast<size_t>(linhas));
    for (int row = 0; row < linhas; ++row) {
        const int coluna = colunaDoDia(diaDoValor(dataset_->valueAt(row, dataIdx)));
        if (coluna < 0) continue;
        int pos = posIdx >= 0 ? static_cast<int>(dataset_->valueAt(row, posIdx).toLongLong()) : 0;
        pos = qBound(0, pos, Posicoes - 1);
        // Two rows may claim one position (positions are counted per exact
        // date and time, or a post changed one): the card takes the next
        // free one of its day rather than hide another.
        int livre = -1;
        for (int i = 0; i < Posicoes; ++i) {
            const int p = (pos + i) % Posicoes;
            if (lugares_[static_cast<size_t>(coluna) * Posicoes + p] < 0) {
                livre = p;
                break;
            }
        }
        if (livre < 0) {
            ++semLugar_;
            continue;
        }
        const int indice = static_cast<int>(cartoes_.size());
        cartoes_.push_back({row, coluna, livre});
        lugares_[static_cast<size_t>(coluna) * Posicoes + livre] = indice;
        cartaoDaLinha_[static_cast<size_t>(row)] = indice;
    }
}

int TWeekPlanner::cartoes() {
    garanteLayout();
    return static_cast<int>(cartoes_.size());
}

int TWeekPlanner::cartoesSemLugar() {
    garanteLayout();
    return semLugar_;
}

int TWeekPlanner::colunaDaLinha(int row) {
    garanteLayout();
    if (row < 0 || row >= static_cast<int>(cartaoDaLinha_.size())) return -1;
    const int i = cartaoDaLinha_[static_cast<size_t>(row)];
    return i < 0 ? -1 : cartoes_[static_cast<size_t>(i)].coluna;
}

int TWeekPlanner::posicaoDaLinha(int row) {
    garanteLayout();
    if (row < 0 || row >= static_cast<int>(cartaoDaLinha_.size())) return -1;
    const int i = cartaoDaLinha_[static_cast<size_t>(row)];
    return i < 0 ? -1 : cartoes_[static_cast<size_t>(i)].posicao;
}

QRect TWeekPlanner::retanguloCelula(int coluna, int posicao) const {
    const int x = (coluna - primeiraColunaVisivel()) * LarguraDia;
    const int y = AlturaCabecalho + (posicao - primeiraPosicaoVisivel()) * AlturaPosicao;
    return QRect(x, y, LarguraDia, AlturaPosicao);
}

QRect TWeekPlanner::retanguloCartao(int row) {
    const int coluna = colunaDaLinha(row);
    if (coluna < 0) return QRect();
    return retanguloCelula(coluna, posicaoDaLinha(row)).adjusted(2, 2, -2, -2);
}

int TWeekPlanner::colunaEm(const QPoint& ponto) const {
    if (ponto.x() < 0) return -1;
    const int coluna = primeiraColunaVisivel() + ponto.x() / LarguraDia;
    return coluna < dias_ ? coluna : -1;
}

int TWeekPlanner::linhaEm(const QPoint& ponto) {
    garanteLayout();
    const int coluna = colunaEm(ponto);
    if (coluna < 0 || ponto.y() < AlturaCabecalho) return -1;
    const int posicao = primeiraPosicaoVisivel() + (ponto.y() - AlturaCabecalho) / AlturaPosicao;
    if (posicao >= Posicoes) return -1;
    const int i = lugares_[static_cast<size_t>(coluna) * Posicoes + posicao];
    if (i < 0) return -1;
    const Cartao& c = cartoes_[static_cast<size_t>(i)];
    return retanguloCartao(c.row).contains(ponto) ? c.row : -1;
}

void TWeekPlanner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    ajustaBarras();
}

void TWeekPlanner::paintEvent(QPaintEvent*) {
    garanteLayout();
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().base());
    const int primeira = primeiraColunaVisivel();
    const int ultima = qMin(dias_ - 1, primeira + area.width() / LarguraDia + 1);
    const int primeiraPos = primeiraPosicaoVisivel();
    const int ultimaPos = qMin(Posicoes - 1, primeiraPos + area.height() / AlturaPosicao + 1);

    // Day columns: weekends shaded, a strong line where a week begins.
    const QColor linha(210, 210, 210);
    for (int c = primeira; c <= ultima; ++c) {
        const QRect col = retanguloCelula(c, primeiraPos).adjusted(0, -AlturaCabecalho, 0, 0);
        const QRect coluna(col.x(), AlturaCabecalho, LarguraDia, area.height());
        if (diaDaColuna(c).dayOfWeek() >= 6) p.fillRect(coluna, QColor(246, 246, 246));
        p.setPen(diaDaColuna(c).dayOfWeek() == 1 ? QPen(Qt::darkGray, 2) : QPen(linha));
        p.drawLine(coluna.topLeft(), coluna.bottomLeft());
    }
    p.setPen(linha);
    for (int s = primeiraPos; s <= ultimaPos; ++s) {
        const int y = retanguloCelula(primeira, s).bottom();
        p.drawLine(0, y, area.width(), y);
    }

    for (int c = primeira; c <= ultima; ++c)
        for (int s = primeiraPos; s <= ultimaPos; ++s) {
            const int i = lugares_.empty() ? -1 : lugares_[static_cast<size_t>(c) * Posicoes + s];
            if (i < 0) continue;
            const Cartao& cartao = cartoes_[static_cast<size_t>(i)];
            pintaCartao(p, cartao, retanguloCelula(c, s).adjusted(2, 2, -2, -2));
        }

    if (arrastando_ && colunaAlvo_ >= 0) {
        const QRect alvo = retanguloCelula(colunaAlvo_, primeiraPos);
        p.setPen(QPen(QColor(0, 0, 128), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(alvo.x() + 1, AlturaCabecalho + 1, LarguraDia - 2, area.height() - AlturaCabecalho - 2));
    }
    pintaCabecalho(p, primeira, ultima);
}

void TWeekPlanner::pintaCabecalho(QPainter& p, int primeira, int ultima) {
    const QRect faixa(0, 0, viewport()->width(), AlturaCabecalho);
    p.fillRect(faixa, palette().button());
    QFont fonte = font();
    fonte.setBold(true);
    p.setFont(fonte);
    const QDate hoje = QDate::currentDate();
    for (int c = primeira; c <= ultima; ++c) {
        const QDate dia = diaDaColuna(c);
        const QRect r(retanguloCelula(c, 0).x(), 0, LarguraDia, AlturaCabecalho);
        if (dia == hoje) p.fillRect(r, QColor(255, 240, 200));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, nomeDia(dia) + u' ' + dia.toString(QStringLiteral("dd/MM/yyyy")));
        p.setPen(dia.dayOfWeek() == 1 ? QPen(Qt::darkGray, 2) : QPen(QColor(190, 190, 190)));
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    p.setPen(QColor(160, 160, 160));
    p.drawLine(faixa.bottomLeft(), faixa.bottomRight());
}

void TWeekPlanner::pintaCartao(QPainter& p, const Cartao& c, const QRect& r) {
    const AparenciaCartao a = aparencia_ ? aparencia_(c.row) : AparenciaCartao{};
    p.fillRect(r, a.fundo.isValid() ? a.fundo : QColor(Qt::white));
    const bool atual = dataset_ && dataset_->recNo() == c.row;
    p.setPen(atual ? QPen(QColor(0, 0, 128), 2) : QPen(QColor(150, 150, 150)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont fonte = font();
    fonte.setPointSize(a.pontos);
    fonte.setBold(a.negrito);
    p.setFont(fonte);
    p.setPen(a.texto.isValid() ? a.texto : QColor(Qt::black));
    const QString texto = campoTextoIdx_ >= 0 ? dataset_->valueAt(c.row, campoTextoIdx_).toString() : QString();
    p.save();
    p.setClipRect(r);
    p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    p.restore();
}

void TWeekPlanner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int row = linhaEm(event->position().toPoint());
    linhaPressionada_ = row;
    pontoPressionado_ = event->position().toPoint();
    arrastando_ = false;
    if (row < 0) return;
    guarded([&] {
        if (dataset_->recNo() != row) dataset_->setRecNo(row);
        if (dataset_->recNo() == row) {
            linhaSelecionada_ = row;
            emit itemSelecionado(row);
        }
    });
    viewport()->update();
}

void TWeekPlanner::mouseMoveEvent(QMouseEvent* event) {
    if (linhaPressionada_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint ponto = event->position().toPoint();
    if (!arrastando_) {
        if (!movimentoPermitido_ || (cartaoMovel_ && !cartaoMovel_(linhaPressionada_))) return;
        if ((ponto - pontoPressionado_).manhattanLength() < QApplication::startDragDistance()) return;
        arrastando_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    colunaAlvo_ = colunaEm(ponto);
    viewport()->update();
}

void TWeekPlanner::mouseReleaseEvent(QMouseEvent* event) {
    const int row = linhaPressionada_;
    const bool soltou = arrastando_ && event->button() == Qt::LeftButton;
    const int coluna = soltou ? colunaEm(event->position().toPoint()) : -1;
    linhaPressionada_ = -1;
    arrastando_ = false;
    colunaAlvo_ = -1;
    unsetCursor();
    viewport()->update();
    if (!soltou || row < 0 || coluna < 0) return;
    if (coluna == colunaDaLinha(row)) return;  // same day: nothing moves
    emit itemMovido(row, diaDaColuna(coluna));
}

void TWeekPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int row = linhaEm(event->position().toPoint());
    if (row >= 0) emit itemDuploClique(row);
}

void TWeekPlanner::keyPressEvent(QKeyEvent* event) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Left:
            h->setValue(h->value() - 1);
            break;
        case Qt::Key_Right:
            h->setValue(h->value() + 1);
            break;
        case Qt::Key_Up:
            v->setValue(v->value() - 1);
            break;
        case Qt::Key_Down:
            v->setValue(v->value() + 1);
            break;
        case Qt::Key_PageUp:
            if (ctrl)
                h->setValue(h->value() - 7);
            else
                v->setValue(v->value() - v->pageStep());
            break;
        case Qt::Key_PageDown:
            if (ctrl)
                h->setValue(h->value() + 7);
            else
                v->setValue(v->value() + v->pageStep());
            break;
        case Qt::Key_Home:
            if (ctrl)
                h->setValue(h->minimum());
            else
                v->setValue(v->minimum());
            break;
        case Qt::Key_End:
            if (ctrl)
                h->setValue(h->maximum());
            else
                v->setValue(v->maximum());
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void TWeekPlanner::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    const int passos = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (passos == 0) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier || delta.y() == 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - passos);
    else
        verticalScrollBar()->setValue(verticalScrollBar()->value() - passos * QApplication::wheelScrollLines());
    event->accept();
}

}  // namespace pp
