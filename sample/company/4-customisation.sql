-- How the sample company has adapted the program. sample_file() reads a file of this folder.

INSERT INTO ADMMB (MB001, MB002, MB003, MB004, MB011)
VALUES ('PKVI17', '分录性质设置-销退成本', 'PKVR17', 'PKV', 'Journal Entry Settings - Sales Return Cost');

INSERT INTO WARRANT VALUES ('PKVR17', '标准格式'), ('PKVR17', '简要格式');

INSERT INTO ADMNH VALUES ('PKVI17', sample_file('colour-rules.xml'));

-- Ctrl+click on a voucher type shows every setting that uses it.
INSERT INTO ADMMR (MR001, MR002, MR004, MR005, MR006, MR007, MR008)
VALUES ('PKVI17', '01', 'MB003', 'MB003', 'PKVI17', 'MB003', 'MB003');

-- User-defined fields: a text, a number, a department to look up, and its name as an automatic value.
INSERT INTO FORMSETTINGS VALUES ('PKVI17', sample_file('form-settings.xml'));

INSERT INTO ADMMD VALUES
    ('PKVMB', 'UDF01', '核准文号', 'Approval No.'),
    ('PKVMB', 'UDF02', '责任部门', 'Department'),
    ('PKVMB', 'UDF03', '部门名称', 'Dept. Name'),
    ('PKVMB', 'UDF51', '审批限额', 'Limit');

INSERT INTO F2LINK VALUES ('1', 'CMSME', '01', 'CMSME', '01');

INSERT INTO ADMTK VALUES ('DEPT', '责任部门的名称', 'Y');
INSERT INTO ADMTL (TL001, TL003, TL005, TL006, TL011, TL012, TL013)
VALUES ('DEPT', 'PKVI17', 'Z01', 'UDF03', 1, 'PKVMB.UDF02C', 'SELECT ME002 FROM $$CMSME WHERE ME001 = ?');

INSERT INTO NUMFD SELECT 'PKVMB', name, 16, 6 FROM pragma_table_info('PKVMB') WHERE type = 'REAL';

INSERT INTO ADMMQ VALUES ('PKVI17', '****', 'N', ''), ('PKVI17', '2404', 'Y', 'QA');
INSERT INTO EFSMC VALUES ('PKVI17', '****', 'N', ''), ('PKVI17', '2404', 'Y', 'QA');
