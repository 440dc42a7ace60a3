-- Program version 2.07.00 is the lowest this database works with.
INSERT INTO Globais (Gbl_Menor_Versao_PrgLumis) VALUES (20700);
