#pragma once

#include <vector>

namespace BrellowEngine::MathHelper {

/// Solves simultaneous linear equations by Gauss-Jordan elimination with complete pivoting. It keeps its storage
/// between solves.
class SimEqSolver {
public:
    /// One row an equation: its coefficients, then its right-hand side.
    using Matrix = std::vector<std::vector<float>>;

    SimEqSolver() = default;
    SimEqSolver(int numEqs, int numUnknowns) { SetSize(numEqs, numUnknowns); }

    /// A negative `numUnknowns` means as many as there are equations.
    void SetSize(int numEqs, int numUnknowns)
    {
        SetNumRowsColumns(numEqs, (numUnknowns < 0 ? numEqs : numUnknowns) + 1);
    }
    /// The unknowns, valid until the next solve; null for a singular system.
    const std::vector<float>* Solve(const Matrix& m);

private:
    void SetNumRowsColumns(int rows, int columns);
    void Initialise(const Matrix& m);
    void FindPivot(int k);
    void EliminateBelow(int k);
    void SubstituteBack();
    /// Rows and columns are swapped through the two maps, never moved.
    float& At(int row, int column) { return _lm[_rm[row]][_cm[column]]; }

    Matrix _lm;
    int _nr = 0;
    int _nc = 0;
    std::vector<int> _rm;
    std::vector<int> _cm;
    int _pr = -1;
    int _pc = -1;
    float _pv = 0;
    std::vector<float> _sv;
};

} // namespace BrellowEngine::MathHelper
