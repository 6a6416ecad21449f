/*
 * Reduces a private copy of the equations to the identity and reads the unknowns off the last
 * column. For each step it searches a pivot, swaps it into place through the index maps, scales
 * its row and clears the column below; back substitution then clears the rest.
 */
#include "engine/core/math/SimEqSolver.h"

namespace BrellowEngine::MathHelper {

const std::vector<float>* SimEqSolver::Solve(const Matrix& m)
{
    Initialise(m);
    for (int k = 0; k < _nr; ++k) {
        FindPivot(k);
        // The largest remaining entry is 0, so no further unknown can be determined. The test is
        // exact, without a tolerance.
        if (_pv == 0)
            return nullptr;
        std::swap(_rm[k], _rm[_pr]);
        std::swap(_cm[k], _cm[_pc]);
        for (int column = k; column < _nc; ++column)
            At(k, column) /= _pv;
        EliminateBelow(k);
    }
    SubstituteBack();

    for (int k = 0; k < _nr; ++k)
        _sv[_cm[k]] = At(k, _nc - 1);
    return &_sv;
}

void SimEqSolver::SetNumRowsColumns(int rows, int columns)
{
    _nr = rows;
    _nc = columns;
    _rm.resize(rows);
    _cm.resize(columns);
    _sv.resize(rows);
}

void SimEqSolver::Initialise(const Matrix& m)
{
    const size_t columns = m.empty() ? 1 : m[0].size();
    // The width includes the right-hand side, so it must exceed the number of rows.
    if (columns <= m.size() || std::ranges::any_of(m, [&](const auto& row) { return row.size() != columns; }))
        throw std::invalid_argument("Equations need equal lengths, and no fewer unknowns than there are equations");

    SetNumRowsColumns(static_cast<int>(m.size()), static_cast<int>(columns));
    _lm = m;
    std::iota(_rm.begin(), _rm.end(), 0);
    std::iota(_cm.begin(), _cm.end(), 0);
}

void SimEqSolver::FindPivot(int k)
{
    _pr = _pc = -1;
    _pv = 0;
    for (int row = k; row < _nr; ++row) {
        // Stops before the right-hand side. Unknowns beyond the number of equations are never
        // pivots and count as 0.
        for (int column = k; column < _nr; ++column) {
            if (std::abs(At(row, column)) > std::abs(_pv)) {
                _pr = row;
                _pc = column;
                _pv = At(row, column);
            }
        }
    }
}

void SimEqSolver::EliminateBelow(int k)
{
    for (int row = k + 1; row < _nr; ++row) {
        const float factor = std::exchange(At(row, k), 0.f);
        for (int column = k + 1; factor != 0 && column < _nc; ++column)
            At(row, column) -= factor * At(k, column);
    }
}

void SimEqSolver::SubstituteBack()
{
    for (int k = _nr - 1; k >= 0; --k) {
        // Pivots are already 1 and later unknowns are solved, so only the right-hand side has to
        // change.
        for (int row = 0; row < k; ++row) {
            if (const float factor = std::exchange(At(row, k), 0.f); factor != 0)
                At(row, _nc - 1) -= factor * At(k, _nc - 1);
        }
    }
}

} // namespace BrellowEngine::MathHelper
