-- The tables of the lookup database Sys.

-- The lowest program version (major, minor and revision as two digits each) this database
-- works with.
CREATE TABLE Globais (
    Gbl_Menor_Versao_PrgLumis INTEGER NOT NULL
);

-- Marks the database as the tax-audit system's own; the editor reads nothing from it.
CREATE TABLE CONTRIBUINTES (
    Ctb_Id INTEGER PRIMARY KEY
);

-- Fiscal document models: the code as a whole number and its description.
CREATE TABLE TabModelosDF (
    Codigo INTEGER PRIMARY KEY,
    Modelo TEXT NOT NULL
);

CREATE TABLE CFOP (
    Cfop_Codigo INTEGER PRIMARY KEY,
    Cfop_Descricao TEXT NOT NULL
);

-- Products of both nomenclatures: PNN_TIPO 0 for NBM, 1 for NCM.
CREATE TABLE ProdutosNBM_NCM (
    PNN_Codigo TEXT NOT NULL,
    PNN_Descricao TEXT NOT NULL,
    PNN_TIPO INTEGER NOT NULL CHECK (PNN_TIPO IN (0, 1)),
    UNIQUE (PNN_TIPO, PNN_Codigo, PNN_Descricao)
);

-- The federative units; the internal ICMS rate stays empty (no sourced table).
CREATE TABLE UFs (
    UFs_Sigla TEXT PRIMARY KEY,
    UFs_Nome TEXT NOT NULL,
    UFs_Aliquota REAL
);
