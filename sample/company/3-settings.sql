-- Sales-return cost settings for the document types 2401 to 2450; 2451 to 2460 and 2901 have none yet.

INSERT INTO PKVMB (COMPANY, CREATOR, USR_GROUP, CREATE_DATE, FLAG, MB001, MB002, MB020, MB003, MB004, MB048,
                   MB021, MB027, MB034, MB035, MB036, MB037, MB038, MB009, MB008, MB018, MB022)
SELECT 'DEMO', 'ADMIN', 'MGR', '20240108', 1, '24', MQ001, '2', '9101', '1', '1',
       'Y', 'N', '1', '1', '1', '1', '1', '6601', '6601', '12', '16'
FROM CMSMQ WHERE MQ001 BETWEEN '2401' AND '2450';

-- Allowances (2403, 2408, ...) are summarised into transfer vouchers.
UPDATE PKVMB SET MB003 = '9102', MB048 = '2', MB019 = '按月汇总生成凭证' WHERE MB002 % 5 = 3;

-- Returns for quality (2404, 2409, ...) name their own accounts.
UPDATE PKVMB SET MB034 = '2', MB006 = '6401', MB035 = '2', MB012 = '1405', MB019 = '质量问题退货，成本冲回库存'
WHERE MB002 % 5 = 4;

-- Consignment returns (2405, 2410, ...) are goods shipped.
UPDATE PKVMB SET MB027 = 'Y', MB049 = 'Y', MB034 = '2', MB006 = '1406', MB036 = '2', MB007 = '6401',
                 MB019 = '寄售商品退回'
WHERE MB002 % 5 = 0;

-- The last ten are the clerk's own.
UPDATE PKVMB SET CREATOR = 'CLERK', USR_GROUP = 'ACC', CREATE_DATE = '20240305' WHERE MB002 >= '2441';

INSERT INTO "ATTACH" VALUES
    ('PKVI17', 'DEMO', '24||2402||2', 1, 'returns-policy.txt',    'ADMIN', '20240108'),
    ('PKVI17', 'DEMO', '24||2404||2', 1, 'returns-policy.txt',    'ADMIN', '20240108'),
    ('PKVI17', 'DEMO', '24||2404||2', 2, 'kettle-inspection.txt', 'ADMIN', '20240219');
