/*
 * Draws the rows of a dataset as cards on a grid of days by positions and turns mouse and keyboard
 * input into signals; the dates themselves are changed by whoever receives them. Dataset changes
 * and setters mark the layout stale, and painting or looking up a card rebuilds it first. Three
 * indexes then link card, cell and row and must agree. Scroll bars count days and positions, not
 * pixels. The selection is kept as row numbers, so it is dropped whenever those numbers can shift.
 */
#include "scheduling/week_planner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "core/dataset.h"
#include "framework/exception_guard.h"
#include "core/field.h"

namespace pp {

namespace {

// Monday is day 1 and takes index 0. The date must be valid: an invalid one has day 0 and would
// index before the array.
QString nomeDia(const QDate& d) {
    static const char* const nomes[] = {"Seg", "Ter", "Qua", "Qui", "Sex", "Sáb", "Dom"};
    return QCoreApplication::translate("pp::TWeekPlanner", nomes[d.dayOfWeek() - 1]);
}

// A missing value gives an invalid date, for which colunaDoDia answers -1, so the row gets no
// card.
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
    // One step is one column or one position, because the bars hold indexes rather than pixels.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // Starts on the current week, so the grid has seven columns before any caller sets a range.
    const QDate hoje = QDate::currentDate();
    setGrade(hoje, hoje);
}

TWeekPlanner::~TWeekPlanner() = default;

void TWeekPlanner::setDataset(Dataset* dataset) {
    // Without this the former dataset would go on marking this layout and clearing this selection.
    if (dataset_) disconnect(dataset_, nullptr, this, nullptr);
    dataset_ = dataset;
    if (dataset_) {
        // Any change of the rows only marks the layout; it is rebuilt once,
        // before the next paint.
        connect(dataset_, &Dataset::resetDone, this, &TWeekPlanner::sujaLayout);
        // A reload or a removed row leaves no card selected.
        connect(dataset_, &Dataset::resetDone, this, &TWeekPlanner::limpaSelecao);
        connect(dataset_, &Dataset::rowRemoved, this, &TWeekPlanner::limpaSelecao);
        // An insertion shifts the numbers of the rows after it, and the selection is held by
        // number. rowChanged leaves the numbers alone, so it only marks the layout.
        connect(dataset_, &Dataset::rowInserted, this, &TWeekPlanner::limpaSelecao);
        connect(dataset_, &Dataset::rowInserted, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::rowRemoved, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::rowChanged, this, &TWeekPlanner::sujaLayout);
        connect(dataset_, &Dataset::currentRowChanged, viewport(), qOverload<>(&QWidget::update));
    }
    sujaLayout();
}

// Only the names are kept; each rebuild looks the fields up again. Without the date field there
// are no cards, without the position field each row asks for position 0, and without the text
// field the cards stay blank.
void TWeekPlanner::setCampos(const QString& data, const QString& posicao, const QString& texto) {
    campoData_ = data;
    campoPosicao_ = posicao;
    campoTexto_ = texto;
    sujaLayout();
}

// Switching off empties the cards at the next rebuild, while the empty grid and its header are
// still drawn.
void TWeekPlanner::setAtivo(bool ativo) {
    if (ativo_ == ativo) return;
    ativo_ = ativo;
    sujaLayout();
}

// Widens the range to whole weeks, Monday to Sunday. From a Wednesday to the Tuesday after it, the
// start goes back 2 days and the end forward 5, which makes 14 columns.
void TWeekPlanner::setGrade(const QDate& de, const QDate& ate) {
    const QDate inicio = de.addDays(1 - de.dayOfWeek());
    const QDate fim = ate.addDays(7 - ate.dayOfWeek());
    primeiroDia_ = inicio;
    dias_ = static_cast<int>(inicio.daysTo(fim)) + 1;
    // The bar ranges depend on dias_, so they follow the new count.
    ajustaBarras();
    sujaLayout();
}

// Answers -1 for an invalid date or one outside the grid; callers use that as "no column".
int TWeekPlanner::colunaDoDia(const QDate& dia) const {
    if (!dia.isValid() || !primeiroDia_.isValid()) return -1;
    const qint64 c = primeiroDia_.daysTo(dia);
    return c >= 0 && c < dias_ ? static_cast<int>(c) : -1;
}

void TWeekPlanner::setPrimeiraColunaVisivel(int coluna) {
    // The range must fit the grid first, since setValue clamps to whatever range the bar has at
    // that moment.
    ajustaBarras();
    horizontalScrollBar()->setValue(coluna);
}

int TWeekPlanner::primeiraColunaVisivel() const { return horizontalScrollBar()->value(); }
int TWeekPlanner::primeiraPosicaoVisivel() const { return verticalScrollBar()->value(); }

// Counts whole columns only, and at least one, so a very narrow viewport still gives a usable page
// step.
int TWeekPlanner::colunasVisiveis() const { return qMax(1, viewport()->width() / LarguraDia); }

int TWeekPlanner::posicoesVisiveis() const {
    return qMax(1, (viewport()->height() - alturaCabecalho()) / AlturaPosicao);
}

// The maximum is the first index at which the last column is fully in view: 14 days with 5 visible
// give 9, showing columns 9 to 13. When everything fits the range is 0 to 0.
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

// Each lookup of cards goes through here first, so it never reads indexes that belong to earlier
// rows.
void TWeekPlanner::garanteLayout() {
    if (layoutSujo_) atualizaLayout();
}

// Rebuilds the three indexes from nothing. A cell's index is column * Posicoes + position, and -1
// means an empty cell or a row without a card. They are reset before the early returns, so an
// inactive planner or a closed dataset leaves no stale cards behind.
void TWeekPlanner::atualizaLayout() {
    layoutSujo_ = false;
    cartoes_.clear();
    semLugar_ = 0;
    // Sized even when no card follows, because linhaEm reads it without checking for an empty
    // vector.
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
        // Rows without a date or outside the grid are passed over and do not count in semLugar_.
        const int coluna = colunaDoDia(diaDoValor(dataset_->valueAt(row, dataIdx)));
        if (coluna < 0) continue;
        int pos = posIdx >= 0 ? static_cast<int>(dataset_->valueAt(row, posIdx).toLongLong()) : 0;
        // A stored position below 0 goes to the first place and one past the end to the last, so
        // the cell index stays inside its day.
        pos = qBound(0, pos, Posicoes - 1);
        // Two rows may claim one position (positions are counted per exact
        // date and time, or a post changed one): the card takes the next
        // free one of its day rather than hide another.
        int livre = -1;
        // The search wraps round: if the last position is taken it goes on at 0, and it ends once
        // each position of the day has been tried.
        for (int i = 0; i < Posicoes; ++i) {
            const int p = (pos + i) % Posicoes;
            if (lugares_[static_cast<size_t>(coluna) * Posicoes + p] < 0) {
                livre = p;
                break;
            }
        }
        // The day is full. The row is only counted, so that cartoesSemLugar can report it.
        if (livre < 0) {
            ++semLugar_;
            continue;
        }
        // The new card's index is taken before the push and written to both the cell and the row,
        // which ties the three indexes together.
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

// Gives -1 for a row number out of range as well as for a row without a card, so other methods use
// it to test whether a row is on the grid.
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

// Works in viewport pixels relative to the scroll position: column 9 with column 7 first starts at
// twice LarguraDia. Cells scrolled out get coordinates outside the view.
QRect TWeekPlanner::retanguloCelula(int coluna, int posicao) const {
    const int x = (coluna - primeiraColunaVisivel()) * LarguraDia;
    const int y = alturaCabecalho() + (posicao - primeiraPosicaoVisivel()) * AlturaPosicao;
    return QRect(x, y, LarguraDia, AlturaPosicao);
}

// The 2 pixel margin must match the one paintEvent uses, or clicks would not agree with what is
// drawn.
QRect TWeekPlanner::retanguloCartao(int row) {
    const int coluna = colunaDaLinha(row);
    if (coluna < 0) return QRect();
    return retanguloCelula(coluna, posicaoDaLinha(row)).adjusted(2, 2, -2, -2);
}

int TWeekPlanner::colunaEm(const QPoint& ponto) const {
    // Tested before dividing: integer division rounds towards zero, so a point just left of the
    // viewport would otherwise count as the first column. A drag can report such points.
    if (ponto.x() < 0) return -1;
    const int coluna = primeiraColunaVisivel() + ponto.x() / LarguraDia;
    return coluna < dias_ ? coluna : -1;
}

// Finds the cell by division and reads its card directly. The header and empty cells give -1.
int TWeekPlanner::linhaEm(const QPoint& ponto) {
    garanteLayout();
    const int coluna = colunaEm(ponto);
    if (coluna < 0 || ponto.y() < alturaCabecalho()) return -1;
    const int posicao = primeiraPosicaoVisivel() + (ponto.y() - alturaCabecalho()) / AlturaPosicao;
    if (posicao >= Posicoes) return -1;
    const int i = lugares_[static_cast<size_t>(coluna) * Posicoes + posicao];
    if (i < 0) return -1;
    const Cartao& c = cartoes_[static_cast<size_t>(i)];
    // The margin around a card belongs to no card, so a click between two cards hits nothing.
    return retanguloCartao(c.row).contains(ponto) ? c.row : -1;
}

void TWeekPlanner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new size changes how many days and positions fit, and with them the range and page step.
    ajustaBarras();
}

void TWeekPlanner::paintEvent(QPaintEvent*) {
    garanteLayout();
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().base());
    const int primeira = primeiraColunaVisivel();
    // Reaches past the fitting columns so that a cut-off one is drawn: 3.5 columns wide from
    // column 2 gives 2 to 6, where 5 is half visible and 6 falls outside. The grid's last column
    // is the limit.
    const int ultima = qMin(dias_ - 1, primeira + area.width() / LarguraDia + 1);
    const int primeiraPos = primeiraPosicaoVisivel();
    const int ultimaPos = qMin(Posicoes - 1, primeiraPos + area.height() / AlturaPosicao + 1);

    // Day columns: weekends shaded, a strong line where a week begins.
    const QColor linha(210, 210, 210);
    for (int c = primeira; c <= ultima; ++c) {
        const QRect col = retanguloCelula(c, primeiraPos);
        const QRect coluna(col.x(), alturaCabecalho(), LarguraDia, area.height());
        if (diaDaColuna(c).dayOfWeek() >= 6) p.fillRect(coluna, QColor(246, 246, 246));
        p.setPen(diaDaColuna(c).dayOfWeek() == 1 ? QPen(Qt::darkGray, 2) : QPen(linha));
        p.drawLine(coluna.topLeft(), coluna.bottomLeft());
    }
    p.setPen(linha);
    for (int s = primeiraPos; s <= ultimaPos; ++s) {
        const int y = retanguloCelula(primeira, s).bottom();
        p.drawLine(0, y, area.width(), y);
    }

    // Goes by visible cells rather than by rows, so the cost of a paint does not grow with the
    // dataset.
    for (int c = primeira; c <= ultima; ++c)
        for (int s = primeiraPos; s <= ultimaPos; ++s) {
            const int i = lugares_.empty() ? -1 : lugares_[static_cast<size_t>(c) * Posicoes + s];
            if (i < 0) continue;
            const Cartao& cartao = cartoes_[static_cast<size_t>(i)];
            pintaCartao(p, cartao, retanguloCelula(c, s).adjusted(2, 2, -2, -2));
        }

    // colunaAlvo_ is -1 while the pointer is outside the grid, and then no target day is framed.
    if (arrastando_ && colunaAlvo_ >= 0) {
        const QRect alvo = retanguloCelula(colunaAlvo_, primeiraPos);
        p.setPen(QPen(QColor(0, 0, 128), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(alvo.x() + 1, alturaCabecalho() + 1, LarguraDia - 2, area.height() - alturaCabecalho() - 2));
    }
    pintaCabecalho(p, primeira, ultima);
}

void TWeekPlanner::pintaCabecalho(QPainter& p, int primeira, int ultima) {
    const QRect faixa(0, 0, viewport()->width(), alturaCabecalho());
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
        if (mostraCargas_) {
            // A day without an entry keeps its load strip empty.
            const auto carga = cargas_.constFind(dia);
            if (carga != cargas_.cend()) pintaCarga(p, QRect(r.x(), AlturaCabecalho, LarguraDia, AlturaCarga), *carga);
            // pintaCarga leaves its own font on the painter, and the next day's title needs the
            // bold one again.
            p.setFont(fonte);
        }
        p.setPen(dia.dayOfWeek() == 1 ? QPen(Qt::darkGray, 2) : QPen(QColor(190, 190, 190)));
        p.drawLine(r.x(), 0, r.x(), faixa.bottom());
    }
    p.setPen(QColor(160, 160, 160));
    p.drawLine(faixa.bottomLeft(), faixa.bottomRight());
}

void TWeekPlanner::pintaCartao(QPainter& p, const Cartao& c, const QRect& r) {
    // Without a callback the default appearance applies; an invalid background or text colour
    // falls back to white or black.
    const AparenciaCartao a = aparencia_ ? aparencia_(c.row) : AparenciaCartao{};
    p.fillRect(r, a.fundo.isValid() ? a.fundo : QColor(Qt::white));
    // The blue frame follows the dataset's current row, which is separate from the marked cards
    // and from the keyboard focus drawn below.
    const bool atual = dataset_ && dataset_->recNo() == c.row;
    p.setPen(atual ? QPen(QColor(0, 0, 128), 2) : QPen(QColor(150, 150, 150)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (marcadas_.size() > 1 && marcadas_.contains(c.row)) {
        // several selected: a strong frame and a corner mark on each
        p.setPen(QPen(QColor(255, 128, 0), 3));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.fillRect(QRect(r.right() - 10, r.top() + 2, 8, 8), QColor(255, 128, 0));
    }
    if (c.row == linhaSelecionada_ && hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
    QFont fonte = font();
    fonte.setPointSize(a.pontos);
    fonte.setBold(a.negrito);
    p.setFont(fonte);
    p.setPen(a.texto.isValid() ? a.texto : QColor(Qt::black));
    const QString texto = campoTextoIdx_ >= 0 ? dataset_->valueAt(c.row, campoTextoIdx_).toString() : QString();
    // The clip cuts long text at the card's edge; save and restore keep it from affecting whatever
    // is painted next.
    p.save();
    p.setClipRect(r);
    p.drawText(r.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texto);
    p.restore();
}

// Remembers the pressed row and point for a possible drag, then makes the row current and updates
// the selection. The selection changes only once the dataset has really moved.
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
        // If the dataset stayed on another row, the marks, anchor and focus remain as they were
        // and nothing is emitted.
        if (dataset_->recNo() != row) return;
        const Qt::KeyboardModifiers m = event->modifiers();
        // If nothing is marked yet, the focused card joins first, so the first Ctrl click on
        // another card yields two marked cards.
        if (m & Qt::ControlModifier) {
            // adds the card to the selection, or takes it out
            if (marcadas_.isEmpty() && linhaSelecionada_ >= 0) marcadas_.insert(linhaSelecionada_);
            // The last marked card cannot be taken out: with only this row in the set, the insert
            // leaves the set unchanged.
            if (marcadas_.contains(row) && marcadas_.size() > 1)
                marcadas_.remove(row);
            else
                marcadas_.insert(row);
            ancora_ = row;
        } else if (m & Qt::ShiftModifier && ancora_ >= 0 && colunaDaLinha(ancora_) >= 0) {
            // every card from the anchor to this one, by day and position
            garanteLayout();
            // Orders cells day by day, so the range takes the rest of the first day, the whole of
            // the days between and the start of the last one.
            const auto ordem = [this](int r) { return colunaDaLinha(r) * Posicoes + posicaoDaLinha(r); };
            // The anchor may lie before or after the clicked card. It is not moved here, so a
            // further Shift click measures from the same card.
            const int de = qMin(ordem(ancora_), ordem(row)), ate = qMax(ordem(ancora_), ordem(row));
            marcadas_.clear();
            for (const Cartao& c : cartoes_) {
                const int o = c.coluna * Posicoes + c.posicao;
                if (o >= de && o <= ate) marcadas_.insert(c.row);
            }
        } else if (!marcadas_.contains(row) || marcadas_.size() <= 1) {
            // a plain click selects this card alone; on one of several
            // selected cards it keeps them for a drag
            marcadas_ = {row};
            ancora_ = row;
        }
        // The focus goes to the clicked card in each case, even when Ctrl has just taken it out of
        // the marked ones.
        linhaSelecionada_ = row;
        emit itemSelecionado(row);
    });
    viewport()->update();
}

void TWeekPlanner::mouseMoveEvent(QMouseEvent* event) {
    if (linhaPressionada_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint ponto = event->position().toPoint();
    if (!arrastando_) {
        // The check is on the pressed card alone; the other marked cards are filtered on release.
        // An empty cartaoMovel_ lets every card move.
        if (!movimentoPermitido_ || (cartaoMovel_ && !cartaoMovel_(linhaPressionada_))) return;
        // Small movements during a click do not start a drag until they exceed the platform's drag
        // distance.
        if ((ponto - pontoPressionado_).manhattanLength() < QApplication::startDragDistance()) return;
        arrastando_ = true;
        setCursor(Qt::ClosedHandCursor);
    }
    colunaAlvo_ = colunaEm(ponto);
    viewport()->update();
}

// Ends the press as a drop or as a click. The drag state is cleared before any signal goes out, so
// a receiver that reloads the rows or opens a dialog finds no drag in progress.
void TWeekPlanner::mouseReleaseEvent(QMouseEvent* event) {
    const int row = linhaPressionada_;
    const bool soltou = arrastando_ && event->button() == Qt::LeftButton;
    const int coluna = soltou ? colunaEm(event->position().toPoint()) : -1;
    linhaPressionada_ = -1;
    arrastando_ = false;
    colunaAlvo_ = -1;
    unsetCursor();
    viewport()->update();
    // This completes a choice put off at the press: the press kept the several marked cards in
    // case a drag followed, and without one only the clicked card stays marked.
    if (!soltou && row >= 0 && event->button() == Qt::LeftButton &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) && marcadas_.size() > 1) {
        // a plain click on one of several selected cards, without a drag
        marcadas_ = {row};
        ancora_ = row;
        return;
    }
    if (!soltou || row < 0 || coluna < 0) return;
    const int origem = colunaDaLinha(row);
    if (coluna == origem) return;  // same day: nothing moves
    // Several cards move by the same number of days: dragging one from column 3 to column 5 emits
    // an offset of 2 for all the movable ones. A single card is emitted with its new date instead.
    if (marcadas_.size() > 1 && marcadas_.contains(row)) {
        const QList<int> rows = linhasMoveis(linhasMarcadas());
        if (!rows.isEmpty()) emit itensMovidos(rows, coluna - origem);
        return;
    }
    emit itemMovido(row, diaDaColuna(coluna));
}

void TWeekPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int row = linhaEm(event->position().toPoint());
    if (row >= 0) emit itemDuploClique(row);
}

// Ctrl with left or right moves the marked cards, plain arrows move the focus from card to card,
// and arrows scroll only when no card on the grid has the focus. Ctrl with up or down also
// scrolls.
void TWeekPlanner::keyPressEvent(QKeyEvent* event) {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    const bool seta = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    if (seta && ctrl && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        // the selected cards one day back or forward
        const QList<int> rows = linhasMoveis(linhasMarcadas());
        if (!rows.isEmpty()) emit itensMovidos(rows, key == Qt::Key_Left ? -1 : 1);
        event->accept();
        return;
    }
    if (seta && !ctrl && temFoco()) {
        const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
        const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
        const int vizinho = cartaoVizinho(linhaSelecionada_, dx, dy);
        // With no neighbour in that direction the focus stays, and the key is still consumed, so
        // the view does not scroll.
        if (vizinho >= 0) guarded([&] { focaLinha(vizinho, shift); });
        event->accept();
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (temFoco()) emit itemDuploClique(linhaSelecionada_);
            break;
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
            // Seven columns are one week, so paging sideways keeps the same weekday at the left
            // edge unless the range ends.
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
            // Returns before the accept below, so the base class decides what happens to keys not
            // used here.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

// ---------------------------------------------------------------- selection

void TWeekPlanner::limpaSelecao() {
    // Asks for no repaint itself: the dataset signals connected to it also reach sujaLayout, which
    // does.
    linhaSelecionada_ = -1;
    marcadas_.clear();
    ancora_ = -1;
}

// Sets the selection from outside: it neither moves the dataset nor emits itemSelecionado, unlike
// focaLinha. A row of -1 leaves nothing selected.
void TWeekPlanner::selecionaLinha(int row) {
    linhaSelecionada_ = row;
    marcadas_.clear();
    if (row >= 0) marcadas_.insert(row);
    ancora_ = row;
    viewport()->update();
}

void TWeekPlanner::marcaLinhas(const QList<int>& rows) {
    marcadas_ = QSet<int>(rows.cbegin(), rows.cend());
    // The last row gets the focus and the first becomes the anchor for Shift. An empty list clears
    // the marks but keeps both, so linhasMarcadas then falls back on the focused row.
    if (!rows.isEmpty()) {
        linhaSelecionada_ = rows.last();
        ancora_ = rows.first();
    }
    viewport()->update();
}

// Answers in plan order, whatever order the cards were marked in. Marked rows without a card on
// the grid are left out.
QList<int> TWeekPlanner::linhasMarcadas() {
    garanteLayout();
    QSet<int> rows = marcadas_;
    if (rows.isEmpty() && linhaSelecionada_ >= 0) rows.insert(linhaSelecionada_);
    QList<int> lista;
    for (const Cartao& c : cartoes_)  // already by row; sort by day and position below
        if (rows.contains(c.row)) lista.append(c.row);
    std::sort(lista.begin(), lista.end(), [this](int a, int b) {
        const int ca = colunaDaLinha(a), cb = colunaDaLinha(b);
        return ca != cb ? ca < cb : posicaoDaLinha(a) < posicaoDaLinha(b);
    });
    return lista;
}

// Keeps the given order and drops the cards that may not move; with movement switched off the
// result is empty.
QList<int> TWeekPlanner::linhasMoveis(const QList<int>& rows) const {
    QList<int> moveis;
    if (!movimentoPermitido_) return moveis;
    for (int r : rows)
        if (!cartaoMovel_ || cartaoMovel_(r)) moveis.append(r);
    return moveis;
}

// The selected row may have lost its card, for instance after a new range, so its number alone is
// not enough.
bool TWeekPlanner::temFoco() { return linhaSelecionada_ >= 0 && colunaDaLinha(linhaSelecionada_) >= 0; }

// Callers pass one direction, with dx or dy at -1 or 1. Vertically it skips empty places within
// the day; -1 means there is no card that way.
int TWeekPlanner::cartaoVizinho(int row, int dx, int dy) {
    garanteLayout();
    const int coluna = colunaDaLinha(row), posicao = posicaoDaLinha(row);
    if (coluna < 0) return -1;
    const auto em = [this](int c, int p) { return lugares_[static_cast<size_t>(c) * Posicoes + p]; };
    if (dy != 0) {
        for (int p = posicao + dy; p >= 0 && p < Posicoes; p += dy)
            if (em(coluna, p) >= 0) return cartoes_[static_cast<size_t>(em(coluna, p))].row;
        return -1;
    }
    // the nearest day that has cards, and there the card nearest in position
    for (int c = coluna + dx; c >= 0 && c < dias_; c += dx) {
        // Widens from the same position, looking above before below: from position 4 it tries 4,
        // 3, 5, 2, 6. On equal distance the upper card wins.
        for (int d = 0; d < Posicoes; ++d) {
            if (posicao - d >= 0 && em(c, posicao - d) >= 0)
                return cartoes_[static_cast<size_t>(em(c, posicao - d))].row;
            if (posicao + d < Posicoes && em(c, posicao + d) >= 0)
                return cartoes_[static_cast<size_t>(em(c, posicao + d))].row;
        }
    }
    return -1;
}

// Moves the dataset and the focus together, then scrolls to the card and emits. Adding with Shift
// leaves the anchor where it was.
void TWeekPlanner::focaLinha(int row, bool acrescenta) {
    if (dataset_->recNo() != row) dataset_->setRecNo(row);
    if (dataset_->recNo() != row) return;
    linhaSelecionada_ = row;
    if (acrescenta) {
        if (marcadas_.isEmpty()) marcadas_.insert(row);
        marcadas_.insert(row);
    } else {
        marcadas_ = {row};
        ancora_ = row;
    }
    garanteVisivel(row);
    emit itemSelecionado(row);
    viewport()->update();
}

// Scrolls no further than needed. With columns 2 to 6 in view, column 8 sets the bar to 8 - 5 + 1
// = 4, which shows 4 to 8; a card already in view moves nothing.
void TWeekPlanner::garanteVisivel(int row) {
    const int coluna = colunaDaLinha(row), posicao = posicaoDaLinha(row);
    if (coluna < 0) return;
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (coluna < h->value())
        h->setValue(coluna);
    else if (coluna >= h->value() + colunasVisiveis())
        h->setValue(coluna - colunasVisiveis() + 1);
    if (posicao < v->value())
        v->setValue(posicao);
    else if (posicao >= v->value() + posicoesVisiveis())
        v->setValue(posicao - posicoesVisiveis() + 1);
}

// ---------------------------------------------------------------- day loads

void TWeekPlanner::setCargas(const carga_linha::Cargas& cargas) {
    cargas_ = cargas;
    const bool mostra = carga_linha::algumaCapacidade(cargas_);
    // The load strip changes the header's height and so the number of positions that fit; the bars
    // are refitted only when it appears or goes.
    if (mostra != mostraCargas_) {
        mostraCargas_ = mostra;
        ajustaBarras();
    }
    viewport()->update();
}

void TWeekPlanner::pintaCarga(QPainter& p, const QRect& r, const carga_linha::CargaDia& carga) {
    const carga_linha::Nivel nivel = carga_linha::nivel(carga);
    if (nivel == carga_linha::Nivel::SemCapacidade) return;
    const QColor cor = carga_linha::corNivel(nivel);
    const QRect barra(r.x() + 6, r.y() + 3, r.width() - 12, 7);
    p.fillRect(barra, QColor(225, 225, 225));
    // The fraction is used only with a capacity above 0. Otherwise any planned quantity fills the
    // bar and none leaves it empty.
    const double f =
        carga.capacidade && *carga.capacidade > 0 ? carga_linha::fracao(carga) : (carga.quantidade > 0 ? 1 : 0);
    // Clamped to the bar: a load of 130 percent fills it completely, and the colour and the bold
    // text show the excess.
    p.fillRect(QRect(barra.x(), barra.y(), static_cast<int>(barra.width() * qBound(0.0, f, 1.0)), barra.height()), cor);
    p.setPen(QColor(150, 150, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(barra.adjusted(0, 0, -1, -1));
    QFont fonte = font();
    fonte.setBold(nivel == carga_linha::Nivel::Excesso);
    // Never below 6 points. A font sized in pixels reports -1 here and also ends at 6.
    fonte.setPointSizeF(qMax(6.0, fonte.pointSizeF() - 1));
    p.setFont(fonte);
    p.setPen(nivel == carga_linha::Nivel::Normal ? palette().color(QPalette::ButtonText) : cor.darker(130));
    const QRect area(r.x() + 2, barra.bottom() + 1, r.width() - 4, r.bottom() - barra.bottom() - 1);
    // a day too narrow for the whole text shows its percentage alone
    QString texto = carga_linha::textoCarga(carga);
    // The part after the last "·" is kept when the text is too wide; a text without that sign
    // stays whole.
    const int ponto = static_cast<int>(texto.lastIndexOf(u'·'));
    if (QFontMetrics(fonte).horizontalAdvance(texto) > area.width() && ponto >= 0)
        texto = texto.mid(ponto + 1).trimmed();
    p.drawText(area, Qt::AlignCenter, texto);
}

void TWeekPlanner::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A usual wheel notch is 120 units. Smaller movements give 0 steps and are ignored, so the
    // parent can have them.
    const int passos = (delta.y() != 0 ? delta.y() : delta.x()) / 120;
    if (passos == 0) {
        event->ignore();
        return;
    }
    // Shift or a purely horizontal wheel goes one day per step, while vertical scrolling takes the
    // system's line count per step. A positive step goes left or up, hence the subtraction.
    if (event->modifiers() & Qt::ShiftModifier || delta.y() == 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - passos);
    else
        verticalScrollBar()->setValue(verticalScrollBar()->value() - passos * QApplication::wheelScrollLines());
    event->accept();
}

}  // namespace pp
